// The hold-and-drag input: the lower the finger in the drag area, the harder the drill
// is driven; let go and the input fades out.
#pragma once

#include "core/drill_area_controller.h"
#include "platform/component.h"
#include "platform/object_ref.h"

class GameController;
namespace ds {
class SceneObject;
}

class DrillSliderController : public ds::Component {
 public:
  static inline ds::Ref<DrillSliderController> Instance;

  ds::Ref<DrillAreaController> drillAreaController;
  // TODO(rt-scene): the UI slider; until it lands its value lives in sliderValue and its
  // object is the knob moved with the finger.
  ds::Ref<ds::SceneObject> slider;
  float sliderValue = 0;
  ds::Ref<ds::SceneObject> ControllerStick;
  ds::Ref<GameController> gameController;
  bool MouseHold = false;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void Inspect(ds::Inspector& out) const override;

  // pointer handlers of the slider
  void OnPointerDown();
  void OnPointerUp();
  void OnPointerClick() {}

 private:
  void Drag();
  void Release(float frameSeconds);
  void TurnStick(float value);
  // TODO(rt-scene): the event system's pointer handlers; until then a press inside the
  // drag area counts as a press on the slider.
  void PollPointer();
};
