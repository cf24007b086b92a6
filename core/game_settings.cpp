/*
 * Combines the settings asset with the live tuning: the side step scales the asset's value, the
 * other two return tuned values alone.
 */
#include "core/game_settings.h"

#include "services/tamber_game_manager.h"

float GameSettings::SideStep() const { return SideStepValue * TamberGameManager::Tuning().side_step_multiplier(); }
float GameSettings::DrillerSpeedMultiplierRemote() const { return TamberGameManager::Tuning().driller_speed_multiplier(); }
float GameSettings::GoUpSpeed() const { return TamberGameManager::Tuning().driller_up_speed_multiplier(); }
