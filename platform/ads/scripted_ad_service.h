// An advert service under a script's control (headless host, tests): readiness and the
// outcome of each rewarded video are set by the script, and what the game asked for is
// counted. Notifications and results arrive at the start of the next frame, as a real
// mediation service delivers them later on the main thread, never inside the call.
#pragma once

#include <deque>

#include "platform/ads/ad_service.h"
#include "platform/runtime.h"

namespace ds {

class ScriptedAdService final : public AdService, public RuntimeSystem {
 public:
  struct Counts {
    int rewardedShown = 0;
    int interstitialsShown = 0;
    int bannerLoads = 0;
    bool bannerVisible = false;
    bool crossPromoVisible = false;
  };

  // script side
  void SetRewardedReady(bool ready) { rewarded_ready_ = ready; }
  void SetInterstitialReady(bool ready) { interstitial_ready_ = ready; }
  void SetNextRewardedResult(RewardedAdResult result) { next_result_ = result; }
  RewardedAdResult nextRewardedResult() const { return next_result_; }
  const Counts& counts() const { return counts_; }
  bool initialized() const { return initialized_; }

  // AdService
  void Init(const AdUnits& units, AdNotifications notifications) override;
  void SetRewardedResultHandler(RewardedResultHandler handler) override { result_handler_ = std::move(handler); }
  bool IsRewardedReady() const override { return rewarded_ready_; }
  void ShowRewarded() override;
  bool IsInterstitialReady() const override { return interstitial_ready_; }
  void ShowInterstitial() override;
  void LoadBanner() override { ++counts_.bannerLoads; }
  void ShowBanner() override { counts_.bannerVisible = true; }
  void HideBanner() override { counts_.bannerVisible = false; }
  void ShowCrossPromo() override { counts_.crossPromoVisible = true; }
  void HideCrossPromo() override { counts_.crossPromoVisible = false; }

  // RuntimeSystem: delivers what the service owes the game.
  void BeforeUpdate() override;

 private:
  std::string FirstUnit(const std::vector<std::string>& units) const;

  bool rewarded_ready_ = true;
  bool interstitial_ready_ = true;
  bool initialized_ = false;
  RewardedAdResult next_result_ = RewardedAdResult::Finished;
  Counts counts_;
  AdUnits units_;
  AdNotifications notifications_;
  RewardedResultHandler result_handler_;
  std::deque<std::function<void()>> pending_;
};

}  // namespace ds
