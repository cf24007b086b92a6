#include "shell/run_hud.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "core/drill_rules.h"
#include "core/drill_slider_controller.h"
#include "core/fuel_manager.h"
#include "core/game_controller.h"
#include "core/level_manager.h"
#include "platform/inspector.h"
#include "platform/render/renderer.h"
#include "platform/render/shape_renderers.h"
#include "platform/render/text_renderer.h"
#include "platform/runtime.h"
#include "platform/scene_object.h"
#include "services/tamber_game_manager.h"
#include "shell/run_hud_rules.h"
#include "shell/ui_controller.h"

namespace {

constexpr int32_t kHeatSteps = 22;  // the heat index runs 0..22
constexpr int32_t kHotStep = 16;    // from here the thermometer throbs

void Show(const ds::Ref<ds::SceneObject>& o, bool on) {
  if (o) o->SetActive(on);  // no-op when unchanged
}

float Wave(float speed) { return std::sin(static_cast<float>(ds::Time().time) * speed); }

}  // namespace

void RunHud::Start() {
  swipe_ = TamberGameManager::Tuning().swirl_mode();
  Show(endBanner, false);
  Show(leverHint, false);
  Show(swipeHint, false);
  if (levelLabel) levelLabel->text = fmt::format("LEVEL {}", LevelManager::CurrentLevel());
  // Swiping drives the drill: the slider's track would only invite a useless touch.
  GameController* gc = GameController::Instance.Get();
  if (swipe_ && gc && gc->ControlPanel) {
    std::vector<ds::Renderer*> track;
    gc->ControlPanel->GetComponentsInChildren<ds::Renderer>(track, true);
    for (ds::Renderer* r : track) r->SetEnabled(false);
  }
}

void RunHud::Inspect(ds::Inspector& out) const {
  out.Field("endBanner", endBanner && endBanner->activeSelf());
  out.Field("endTitle", endTitle ? std::string_view(endTitle->text) : "");
  out.Field("endResult", endResult ? std::string_view(endResult->text) : "");
  out.Field("promptShown", prompt_shown_);
  out.Field("hintShown", (leverHint && leverHint->activeSelf()) || (swipeHint && swipeHint->activeSelf()));
}

void RunHud::Update() {
  UpdateKnob();
  UpdateGauges();
  UpdateHint();
  UpdateEndBanner();
}

void RunHud::UpdateKnob() {
  // While held the slider puts the knob under the finger; let go, it glides back up with
  // the input as the lever springs back.
  DrillSliderController* slider = DrillSliderController::Instance.Get();
  if (!slider || slider->MouseHold || !slider->slider) return;
  ds::Transform& knob = slider->slider->transform();
  ds::Vec3 p = knob.localPosition();
  const float target = ds::mathf::Lerp(knobTopY, knobBottomY, slider->sliderValue);
  p.y += (target - p.y) * std::min(1.0f, ds::Time().deltaTime * 14);
  knob.SetLocalPosition(p);
}

void RunHud::UpdateGauges() {
  GameController* gc = GameController::Instance.Get();
  UIController* ui = UIController::Instance.Get();
  if (FuelManager* fuel = FuelManager::Instance.Get(); fuel && fuelFill) {
    const float f = run_hud::GaugeFraction(fuel->CurrentFuel, fuel->maxFuel);
    fuelFill->size.y = f * fuelHeight;
    fuelFill->SetColor(run_hud::FuelColor(f));
  }
  // The heat gauge stands beside the tank while a run is on.
  const bool drilling = gc && ui && ui->pnlFuel && ui->pnlFuel->activeSelf() && !gc->isFinished;
  Show(heatGauge, drilling);
  const int32_t step = drilling ? std::clamp(ui->heatStep(), 0, kHeatSteps) : 0;
  Show(heatWarning, drilling && step >= kHotStep);
  if (heatWarning && step >= kHotStep) {
    const float s = 1 + 0.08f * Wave(9);
    heatWarning->transform().SetLocalScale({s, s, 1});
  }
  if (!drilling) return;
  if (heatFill) {
    heatFill->size.y = run_hud::GaugeFraction(static_cast<float>(step), kHeatSteps) * heatHeight;
    heatFill->SetColor(run_hud::HeatColor(step, kHeatSteps));
  }
  if (heatIcon) {
    const float s = step >= kHotStep ? 1 + 0.18f * std::fabs(Wave(9)) : 1.0f;
    heatIcon->transform().SetLocalScale({s, s, 1});
  }
}

void RunHud::UpdateHint() {
  GameController* gc = GameController::Instance.Get();
  // Until the drill has bitten into the ground, show how to drive it.
  const bool ready = gc && !gc->isFinished && gc->ControlPanel && gc->ControlPanel->activeSelf() &&
                     (!gc->controller || gc->controller->activeSelf()) && gc->sliderValue <= 0 &&
                     gc->depthVal < 0.3f;
  Show(leverHint, ready && !swipe_);
  Show(swipeHint, ready && swipe_);
  if (ready && !swipe_ && hintHand) {
    // The hand slides down the lever's track, again and again.
    const float t = std::fmod(static_cast<float>(ds::Time().time), 1.4f) / 1.4f;
    hintHand->transform().SetLocalPosition({0.35f, -1.6f * std::min(t * 1.3f, 1.0f), -0.02f});
  }
  if (ready && swipe_ && swipeHand) {
    const float t = std::fmod(static_cast<float>(ds::Time().time), 1.2f) / 1.2f;
    swipeHand->transform().SetLocalPosition({0.9f - 1.8f * t, -0.55f, -0.02f});
  }
}

void RunHud::UpdateEndBanner() {
  GameController* gc = GameController::Instance.Get();
  if (!gc) return;
  const float now = static_cast<float>(ds::Time().time);
  if (gc->isGoUp) last_go_up_ = now;

  if (gc->isFinished && !was_finished_) {
    FuelManager* fuel = FuelManager::Instance.Get();
    reason_ = run_hud::InferEndReason(gc->OilReached, fuel ? fuel->CurrentFuel : 1.0f);
    depth_feet_ = drill_rules::DepthFeet(gc->depthVal);
    const run_hud::EndBannerText text = run_hud::EndBanner(reason_, LevelManager::CurrentLevel());
    if (endTitle) endTitle->text = text.title;
    if (endPrompt) endPrompt->text = text.prompt;
    shown_coins_ = -1;
    // The lever is no use until the next run; the controller brings it back then.
    Show(gc->controller, false);
    Show(gc->ControlPanel, false);
  }
  was_finished_ = gc->isFinished;
  if (!gc->isFinished) {
    Show(endBanner, false);
    prompt_shown_ = false;
    return;
  }
  // After the oil the oil banner has the stage first; the result comes with the claim.
  const bool show = reason_ != EndReason::LevelClear || gc->awaitingClaim();
  Show(endBanner, show);
  if (!show) return;
  UIController* ui = UIController::Instance.Get();
  const int32_t coins = ui ? ui->totalEarn : 0;
  if (coins != shown_coins_ && endResult) {
    shown_coins_ = coins;
    endResult->text = run_hud::ResultLine(depth_feet_, coins);
  }
  const float side_step = gc->GameSettings ? gc->GameSettings->AnimationDuration : 1.0f;
  prompt_shown_ = run_hud::TapPromptShown(gc->awaitingClaim(), gc->isGoUp, now - last_go_up_, side_step);
  if (endPrompt) {
    // The prompt's button is the text's parent: both come and go, and throb together.
    ds::SceneObject& text = endPrompt->gameObject();
    ds::SceneObject* button = text.parent() ? text.parent() : &text;
    button->SetActive(prompt_shown_);
    const float s = 1 + 0.05f * Wave(5);
    button->transform().SetLocalScale({s, s, 1});
  }
}
