// The depth bar of the running run: a marker that travels from MinPoint to MaxPoint as
// the drill approaches the oil.
#pragma once

#include "platform/component.h"
#include "platform/object_ref.h"

namespace ds {
class SceneObject;
}

class ProgressManager : public ds::Component {
 public:
  static inline ds::Ref<ProgressManager> Instance;

  // The bar hangs under the camera in the world, so it needs no canvas; only the world x
  // of these objects is used.
  ds::Ref<ds::SceneObject> Fill;
  ds::Ref<ds::SceneObject> MinPoint;
  ds::Ref<ds::SceneObject> MaxPoint;

  void Awake() override;
  void OnDestroy() override;
  void Inspect(ds::Inspector& out) const override;

  void SetProgress(float min, float max, float value);
  float progress() const { return progress_; }

 private:
  float progress_ = 0;
};
