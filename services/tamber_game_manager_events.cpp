// The session analytics events and the currency transaction report.
#include <cmath>
#include <limits>

#include "platform/analytics/event_service.h"
#include "platform/service.h"
#include "services/game_events.h"
#include "services/tamber_events_key_holder.h"
#include "services/tamber_game_manager.h"

namespace {

// Towards zero, saturating: a broken depth value must not become undefined behaviour.
int32_t FeetFromDepth(float depthVal) {
  // One unit of depth counts as 100 feet, and the fraction is dropped: 0.129 becomes 12 and -0.129
  // becomes -12.
  float feet = depthVal * 100.0f;
  // Has to come first: NaN fails both comparisons below and would reach the cast.
  if (std::isnan(feet)) return 0;
  // As a float this limit is 2^31, one more than int32_t holds, so equality must saturate too.
  if (feet >= 2147483647.0f) return std::numeric_limits<int32_t>::max();
  if (feet <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(feet);
}

// Nearest integer, halves to even (2.5 -> 2, 3.5 -> 4).
int64_t RoundHalfToEven(float value) {
  if (std::isnan(value)) return 0;
  double r = std::nearbyint(static_cast<double>(value));  // default rounding mode: to nearest, ties to even
  // The literal is 2^63 as a double, the first value too large for int64_t, hence >= and not >.
  if (r >= 9.2233720368547758e18) return std::numeric_limits<int64_t>::max();
  if (r <= -9.2233720368547758e18) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(r);
}

}  // namespace

void TamberGameManager::DigStartedEvent() const {
  ds::EventParams params;
  params.Set("Session", game_events::SessionCount());
  game_events::Log(TamberEventsKeyHolder::dig_started, params);
}

void TamberGameManager::DigFailedEvent(EndReason reason, float depthVal) const {
  ds::EventParams params;
  params.Set("feet", FeetFromDepth(depthVal));
  // Every reason other than Overheat is reported as "out_of_fuel", so a new EndReason needs its
  // own case here.
  params.Set("fail_reason", reason == EndReason::Overheat ? "overheated" : "out_of_fuel");
  params.Set("Session", game_events::SessionCount());
  game_events::Log(TamberEventsKeyHolder::dig_failed, params);
}

void TamberGameManager::OilReachedEvent() const { game_events::Log(TamberEventsKeyHolder::oil_reached); }

void TamberGameManager::LevelCompleted() const {
  ds::Service<ds::EventService>::Get().LevelCompleted(game_events::CurrentLevel());
}

// The two amounts are rounded independently, so their difference can shift: 0.5 and 1.5 are
// reported as 0 and 2.
void TamberGameManager::LogInGameCurrencyTransaction(float amount, float finalamount, MoneySource moneySource) const {
  ds::CurrencyTransaction t;
  t.kind = "coin";
  t.level = game_events::CurrentLevel();
  t.amount = RoundHalfToEven(amount);
  t.finalAmount = RoundHalfToEven(finalamount);
  t.source = std::string(MoneySourceName(moneySource));
  ds::Service<ds::EventService>::Get().LogTransaction(t);
}
