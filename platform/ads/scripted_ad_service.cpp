/*
 * Plays an advert network by queuing closures instead of calling back at once. Init and the two
 * show calls that check readiness push onto pending_, and BeforeUpdate runs the queue in order.
 * Handlers are looked up at delivery, so one set after the show call but before the next frame is
 * still used.
 */
#include "platform/ads/scripted_ad_service.h"

#include "platform/log.h"

namespace ds {

std::string ScriptedAdService::FirstUnit(const std::vector<std::string>& units) const {
  return units.empty() ? std::string() : units.front();
}

void ScriptedAdService::Init(const AdUnits& units, AdNotifications notifications) {
  units_ = units;
  notifications_ = std::move(notifications);
  pending_.push_back([this] {
    initialized_ = true;
    if (notifications_.initialized) notifications_.initialized(FirstUnit(units_.banner));
  });
}

void ScriptedAdService::ShowRewarded() {
  if (!rewarded_ready_) {
    // A real service shows nothing here; callers are meant to check readiness first.
    log::Warn("rewarded video requested while none is ready; nothing shown");
    return;
  }
  ++counts_.rewardedShown;
  // The outcome is fixed at the request: a script that changes next_result_ before delivery
  // affects only later videos.
  RewardedAdResult result = next_result_;
  pending_.push_back([this, result] {
    if (notifications_.rewardedShown) notifications_.rewardedShown(FirstUnit(units_.rewarded));
    if (result_handler_) result_handler_(result);
  });
}

void ScriptedAdService::ShowInterstitial() {
  if (!interstitial_ready_) {
    log::Warn("interstitial requested while none is ready; nothing shown");
    return;
  }
  ++counts_.interstitialsShown;
  pending_.push_back([this] {
    if (notifications_.interstitialShown) notifications_.interstitialShown(FirstUnit(units_.interstitial));
  });
}

void ScriptedAdService::BeforeUpdate() {
  // Handlers may ask for more adverts; those are delivered on the following frame.
  size_t owed = pending_.size();
  for (size_t i = 0; i < owed && !pending_.empty(); ++i) {
    // Taken off the queue before the call, since a handler may push to pending_ while it runs.
    auto deliver = std::move(pending_.front());
    pending_.pop_front();
    deliver();
  }
}

}  // namespace ds
