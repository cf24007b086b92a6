// The drilling HUD's moving parts beside the labels: the fuel and heat gauges, the hint
// that shows how to drill, and the banner that says how a run ended and what to tap.
// It only watches the session controller, the tank and the UI controller; it changes no
// run state.
#pragma once

#include <cstdint>

#include "core/end_reason.h"
#include "platform/component.h"
#include "platform/object_ref.h"

namespace ds {
class SceneObject;
class RectangleRenderer;
class TextRenderer;
}  // namespace ds

class RunHud : public ds::Component {
 public:
  // gauges: bars that grow from their bottom edge
  ds::Ref<ds::RectangleRenderer> fuelFill;
  float fuelHeight = 2;
  ds::Ref<ds::SceneObject> heatGauge;
  ds::Ref<ds::RectangleRenderer> heatFill;
  float heatHeight = 2;
  ds::Ref<ds::SceneObject> heatIcon;
  ds::Ref<ds::SceneObject> heatWarning;  // "TOO HOT!" near the limit
  // how to drill, shown until the drill bites
  ds::Ref<ds::SceneObject> leverHint;
  ds::Ref<ds::TextRenderer> hintText;
  ds::Ref<ds::SceneObject> hintHand;
  ds::Ref<ds::SceneObject> swipeHint;
  ds::Ref<ds::SceneObject> swipeHand;
  // the lever's knob between its top (no input) and bottom (full input), local units
  float knobTopY = 1.0f;
  float knobBottomY = -1.0f;
  // "LEVEL n" under the top bar
  ds::Ref<ds::TextRenderer> levelLabel;
  // end of the run
  ds::Ref<ds::SceneObject> endBanner;
  ds::Ref<ds::TextRenderer> endTitle;
  ds::Ref<ds::TextRenderer> endResult;
  ds::Ref<ds::TextRenderer> endPrompt;

  void Start() override;
  void Update() override;
  void Inspect(ds::Inspector& out) const override;

 private:
  void UpdateKnob();
  void UpdateGauges();
  void UpdateHint();
  void UpdateEndBanner();

  bool swipe_ = false;
  bool was_finished_ = false;
  EndReason reason_ = EndReason::Overheat;
  int32_t depth_feet_ = 0;
  int32_t shown_coins_ = -1;
  float last_go_up_ = -1000;
  bool prompt_shown_ = false;
};
