// The hold-and-drag input: the lower the finger in the drag area, the harder the drill
// is driven; let go and the input fades out.
//
// The slider lives in the scene beside the drag area (its knob follows the finger in the
// world), so it takes the pointer through the event system's scene ray cast.
#pragma once

#include "core/drill_area_controller.h"
#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/ui/pointer_events.h"

class GameController;
namespace ds {
class SceneObject;
}

class DrillSliderController : public ds::Component,
                              public ds::PointerDownHandler,
                              public ds::PointerUpHandler,
                              public ds::PointerClickHandler {
 public:
  static inline ds::Ref<DrillSliderController> Instance;

  ds::Ref<DrillAreaController> drillAreaController;
  // The slider: its value (0 to 1) and its object, the knob moved with the finger.
  float sliderValue = 0;
  ds::Ref<ds::SceneObject> slider;
  ds::Ref<ds::SceneObject> ControllerStick;
  ds::Ref<GameController> gameController;
  bool MouseHold = false;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void Inspect(ds::Inspector& out) const override;

  void OnPointerDown(ds::PointerEventData& event) override;
  void OnPointerUp(ds::PointerEventData& event) override;
  void OnPointerClick(ds::PointerEventData& event) override {}

 private:
  void Drag();
  void Release(float frameSeconds);
  void TurnStick(float value);
};
