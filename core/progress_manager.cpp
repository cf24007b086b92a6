/*
 * Turns a value within a range into a fraction and slides the bar's marker to match.
 */
#include "core/progress_manager.h"

#include "platform/inspector.h"
#include "platform/math.h"
#include "platform/scene_object.h"

void ProgressManager::Awake() { Instance = this; }

void ProgressManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void ProgressManager::Inspect(ds::Inspector& out) const { out.Field("progress", progress_); }

void ProgressManager::SetProgress(float min, float max, float value) {
  progress_ = ds::mathf::InverseLerp(min, max, value);
  // The fraction is stored before this check, so progress() stays current even without the bar's
  // objects.
  if (!Fill || !MinPoint || !MaxPoint) return;
  ds::Vec3 p = Fill->transform().position();
  // With the ends at x 2 and 6, a fraction of 0.25 gives 3.
  p.x = ds::mathf::Lerp(MinPoint->transform().position().x, MaxPoint->transform().position().x, progress_);
  Fill->transform().SetPosition(p);
}
