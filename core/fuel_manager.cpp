/*
 * Sizes the tank from the stored upgrade value and the tuning multiplier, and ends the session
 * through the game controller once use brings it to zero or below.
 */
#include "core/fuel_manager.h"

#include "core/game_controller.h"
#include "economy/prefs_key_holder.h"
#include "platform/inspector.h"
#include "platform/service.h"
#include "platform/store/key_value_store.h"
#include "services/tamber_game_manager.h"

void FuelManager::Awake() { Instance = this; }

void FuelManager::Start() { ResetFuel(); }

void FuelManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void FuelManager::Inspect(ds::Inspector& out) const {
  out.Field("maxFuel", maxFuel);
  out.Field("CurrentFuel", CurrentFuel);
}

void FuelManager::SetMaxFuel() {
  // TODO(tutorial): "tut_fuel_value_multiplier" while the drilling tutorial is on.
  const int32_t upgrade = ds::Service<ds::KeyValueStore>::Get().GetInt(PrefsKeyHolder::FuelValue, 100);
  // With nothing stored the upgrade counts as 100, so a multiplier of 1 gives 2 * 100 = 200.
  maxFuel = TamberGameManager::Tuning().fuel_value_multiplier() * static_cast<float>(2 * upgrade);
}

void FuelManager::ResetFuel() {
  // The size is worked out again first, so a changed upgrade counts from this refill on.
  SetMaxFuel();
  CurrentFuel = maxFuel;
}

void FuelManager::FuelUsed(float v) {
  CurrentFuel -= GameController::CurrentInfiniteHardnessMultiplier() * v;
  if (CurrentFuel <= 0 && GameController::Instance) GameController::Instance->EndSession(EndReason::OutOfFuel);
}
