/*
 * Turns a held pointer into drive input and lets that input fade after release. The pointer events
 * only set and clear MouseHold; Update then calls Drag or Release. Both store the new value, pass
 * it to the session controller and tilt the stick.
 */
#include "core/drill_slider_controller.h"

#include "core/drill_rules.h"
#include "core/game_controller.h"
#include "platform/camera.h"
#include "platform/inspector.h"
#include "platform/runtime.h"
#include "platform/scene_object.h"
#include "platform/ui/event_system.h"

void DrillSliderController::Awake() {
  // The latest enabled instance to wake takes over the shared reference.
  if (enabled()) Instance = this;
  ds::EventSystem::Current();  // the pointer reaches the slider through it
}

void DrillSliderController::OnDestroy() {
  // Clears the reference only if it is still this one, so a successor stays registered.
  if (Instance == this) Instance = nullptr;
}

void DrillSliderController::Inspect(ds::Inspector& out) const {
  out.Field("MouseHold", MouseHold);
  out.Field("sliderValue", sliderValue);
}

void DrillSliderController::OnPointerDown(ds::PointerEventData&) {
  // A press after the run has finished is ignored, but a release always clears the hold.
  if (gameController && !gameController->isFinished) MouseHold = true;
}

void DrillSliderController::OnPointerUp(ds::PointerEventData&) { MouseHold = false; }

void DrillSliderController::Update() {
  if (MouseHold && ds::GameInput().GetPointer()) Drag();
  // While the hold flag is set the value does not fade, even if the pointer reads as up.
  if (MouseHold) return;
  // This also runs at 0, so the controller is sent a value on every frame without a hold.
  if (sliderValue >= 0 && sliderValue <= 1) Release(ds::Time().deltaTime);
}

void DrillSliderController::Drag() {
  ds::Camera* cam = ds::Camera::main();
  if (!cam || !drillAreaController) return;
  const ds::Vec2 pointer = ds::GameInput().pointerPosition();
  const float y0 = cam->WorldToScreenPoint(drillAreaController->m_Min).y;
  const float y1 = cam->WorldToScreenPoint(drillAreaController->m_Max).y;
  const float value = drill_rules::HoldSliderInput(y0, y1, pointer.y);
  sliderValue = value;
  if (gameController) gameController->SetSliderValue(value);
  TurnStick(value);
  if (slider) {
    ds::Transform& t = slider->transform();
    // The knob's z distance from the camera is the depth for the conversion back to world space.
    const float depth = t.position().z - cam->transform().position().z;
    const ds::Vec3 world = cam->ScreenToWorldPoint({pointer.x, pointer.y, depth});
    ds::Vec3 p = t.position();
    // Only y follows the finger, and it stops at the edges of the area.
    p.y = ds::mathf::Clamp(world.y, drillAreaController->m_Min.y, drillAreaController->m_Max.y);
    t.SetPosition(p);
  }
}

void DrillSliderController::Release(float frameSeconds) {
  const float value = drill_rules::ReleasedSliderInput(sliderValue, frameSeconds);
  sliderValue = value;
  if (gameController) gameController->SetSliderValue(sliderValue);
  TurnStick(value);
}

void DrillSliderController::TurnStick(float value) {
  if (ControllerStick) ControllerStick->transform().SetLocalEulerAngles({drill_rules::LeverAngle(value), 0, 0});
}
