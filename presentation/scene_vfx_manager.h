// The drill's looks in the drilling scene: where the drill model in use stands, showing
// and hiding it, the copies left in the shaft, and the opening hand-over to the run.
// TODO(scene-effects): the drill models per upgrade look, the head mask, the heat glow
// and the opening camera flight come with the scene-effects work. Until then the
// opening raises ReadyToStart at once, so the run starts as soon as the scene is up.
#pragma once

#include <vector>

#include "core/end_reason.h"
#include "core/event.h"
#include "platform/component.h"
#include "platform/object_ref.h"

namespace ds {
class SceneObject;
class Transform;
}  // namespace ds

class SceneVfxManager : public ds::Component {
 public:
  static inline ds::Ref<SceneVfxManager> Instance;

  // content
  ds::Ref<ds::SceneObject> drillGeo;  // the playable drill model in the hole
  EventAsset ReadyToStart;
  std::vector<ds::Ref<ds::SceneObject>> CloneDrills;

  void Awake() override;
  void OnDestroy() override;
  void Inspect(ds::Inspector& out) const override;

  ds::SceneObject* GetCurrentRealDrill() const { return drillGeo.Get(); }
  // World x of the drill model in use (obstacle columns and the hole follow it).
  float CurrentDrillX() const;
  // Shows or hides every renderer of the drill model and its children.
  void SetActiveDrill(bool active);
  // Leaves a copy of the drill where it stands; at most six stay in the scene.
  void CloneCurrentDrill(EndReason reason);
  void PlayStartCameraAnimation(ds::Transform& camera);

 private:
  ds::Routine WaitAndOpenRealDrill(float sec);
};
