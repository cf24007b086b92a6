/*
 * Keeps the drilling HUD's panels and labels in step with the run and turns collected gold into
 * the player's money. Gold adds up in the game controller's totalCollectGold; AddMoney copies the
 * sum into totalEarn, and TemporaryClaim pays totalEarn out before it starts the next run or
 * level. Scene references may be unset, so each is tested before use.
 */
#include "shell/ui_controller.h"

#include <fmt/format.h>

#include "core/game_controller.h"
#include "core/level_manager.h"
#include "economy/money_manager.h"
#include "platform/inspector.h"
#include "platform/scene_object.h"
#include "services/attribution_events.h"
#include "services/tamber_game_manager.h"

void UIController::Awake() { Instance = this; }

void UIController::Start() {
  if (pnlBrokenDrillContinue) pnlBrokenDrillContinue->SetActive(false);
  if (txtOilReach) txtOilReach->SetActive(false);
  isCollectPanelVisible = TamberGameManager::Tuning().is_collect_panel_visible_in_gp();
  if (CollectedPanel) CollectedPanel->SetActive(isCollectPanelVisible);
  ResetCurrentCollected();
}

void UIController::OnDestroy() {
  // Clears the reference only if it still points here, so a newer controller that has already
  // taken over in Awake stays registered.
  if (Instance == this) Instance = nullptr;
}

void UIController::Inspect(ds::Inspector& out) const {
  out.Field("heatStep", heatStep_);
  out.Field("totalEarn", totalEarn);
  out.Field("txtDepth", txtDepth ? std::string_view(txtDepth->text) : "");
  out.Field("CurrentCollected", CurrentCollected ? std::string_view(CurrentCollected->text) : "");
  out.Field("brokenDrillShown", pnlBrokenDrillContinue && pnlBrokenDrillContinue->activeSelf());
}

void UIController::ShowDrillBrokenUI(float, float, EndReason) {
  if (pnlBrokenDrillContinue) pnlBrokenDrillContinue->SetActive(true);
}

void UIController::AddMoney(int32_t goldValue) {
  GameController* gc = GameController::Instance.Get();
  if (!gc) return;
  gc->totalCollectGold += static_cast<float>(goldValue);
  if (CurrentCollected) CurrentCollected->text = fmt::format("{}", gc->totalCollectGold);
  UpdateEndUI(gc->totalCollectGold);
}

// The cast drops any fraction: 12.9 gold becomes 12 to pay.
void UIController::UpdateEndUI(float totalCollectGold) { totalEarn = static_cast<int32_t>(totalCollectGold); }

// Leaves totalEarn alone; TemporaryClaim zeroes that itself once it has paid.
void UIController::ResetCurrentCollected() {
  GameController* gc = GameController::Instance.Get();
  if (!gc) return;
  gc->totalCollectGold = 0;
  if (CurrentCollected) {
    CurrentCollected->text.clear();
    CurrentCollected->text.push_back('0');
  }
}

void UIController::TemporaryClaim() {
  GameController* gc = GameController::Instance.Get();
  if (!gc) return;
  if (MoneyManager::Instance) MoneyManager::Instance->AddMoney(static_cast<float>(totalEarn), MoneySource::EarnFromPlay);
  totalEarn = 0;
  // The milestone is sent before the level is raised, as both work from the current level.
  // Finishing level 4 sends 5 and then stores 5; with the order swapped it would send 6.
  if (gc->OilReached) {
    // The result panel will send the milestone as it opens; this claim stands in for it.
    AttributionEvents::SendMilestone(LevelManager::CurrentLevel() + 1);
    LevelManager::SetCurrentLevel(LevelManager::CurrentLevel() + 1);
    gc->NextLevel();
    return;
  }
  ResetCurrentCollected();
  gc->ResumeGame();
}
