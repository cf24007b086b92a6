/*
 * Shows, hides and copies the drill model and starts the run. PlayStartCameraAnimation starts a
 * routine that activates the drill and then raises ReadyToStart. An unset drillGeo is tolerated
 * throughout: the drill steps are skipped and its x reads as 0.
 */
#include "presentation/scene_vfx_manager.h"

#include "platform/inspector.h"
#include "platform/render/renderer.h"
#include "platform/runtime.h"
#include "platform/scene_object.h"

void SceneVfxManager::Awake() { Instance = this; }

void SceneVfxManager::OnDestroy() {
  // Another manager may have taken over Instance by now, and its reference must stay.
  if (Instance == this) Instance = nullptr;
}

void SceneVfxManager::Inspect(ds::Inspector& out) const {
  out.Field("CurrentDrillX", CurrentDrillX());
  out.Field("CloneDrills", static_cast<int>(CloneDrills.size()));
}

float SceneVfxManager::CurrentDrillX() const { return drillGeo ? drillGeo->transform().position().x : 0.0f; }

void SceneVfxManager::SetActiveDrill(bool active) {
  if (!drillGeo) return;
  // Only renderers are switched; the objects stay active, so their other components are left as
  // they were.
  drillGeo->ForEachInTree([active](ds::SceneObject& o) {
    for (const auto& c : o.components())
      if (auto* r = dynamic_cast<ds::Renderer*>(c.get())) r->SetEnabled(active);
  });
}

void SceneVfxManager::CloneCurrentDrill(EndReason) {
  if (!drillGeo) return;
  ds::Runtime& rt = ds::Runtime::Current();
  ds::SceneObject* copy = rt.Instantiate(*drillGeo, drillGeo->transform().position(), drillGeo->transform().rotation());
  // World scale is written as local scale, so a copy without a parent keeps the drill's size even
  // if the drill sits under a scaled one.
  copy->transform().SetLocalScale(drillGeo->transform().lossyScale());
  copy->SetName("DrillEmpty");
  copy->SetActive(true);
  CloneDrills.emplace_back(copy);
  // Counted after adding: the seventh copy pushes out the oldest, leaving six. That one may
  // already be gone, hence the check before Destroy.
  if (CloneDrills.size() >= 7) {
    if (CloneDrills.front()) rt.Destroy(CloneDrills.front().Get());
    CloneDrills.erase(CloneDrills.begin());
  }
}

void SceneVfxManager::PlayStartCameraAnimation(ds::Transform&) { StartRoutine(WaitAndOpenRealDrill(0)); }

// Even with sec at 0 it waits a frame, so ReadyToStart is raised after PlayStartCameraAnimation
// has returned.
ds::Routine SceneVfxManager::WaitAndOpenRealDrill(float sec) {
  if (sec > 0)
    co_await ds::WaitForSeconds{sec};
  else
    co_await ds::NextFrame{};
  // Activated before the event, so listeners find the drill active.
  if (drillGeo) drillGeo->SetActive(true);
  if (ReadyToStart) ReadyToStart->Occurred(&gameObject());
}
