/*
 * Supplies an advert service that does nothing, and gives advert results their text names.
 * Readiness is always false and the handlers passed in are dropped, so a caller that waits for a
 * notification or a result from it gets none.
 */
#include "platform/ads/ad_service.h"

namespace ds {
namespace {

class NullAdService final : public AdService {
 public:
  void Init(const AdUnits&, AdNotifications) override {}
  void SetRewardedResultHandler(RewardedResultHandler) override {}
  bool IsRewardedReady() const override { return false; }
  void ShowRewarded() override {}
  bool IsInterstitialReady() const override { return false; }
  void ShowInterstitial() override {}
  void LoadBanner() override {}
  void ShowBanner() override {}
  void HideBanner() override {}
  void ShowCrossPromo() override {}
  void HideCrossPromo() override {}
};

}  // namespace

std::string_view RewardedAdResultName(RewardedAdResult result) {
  switch (result) {
    case RewardedAdResult::Failed: return "failed";
    case RewardedAdResult::Skipped: return "skipped";
    case RewardedAdResult::Finished: return "finished";
  }
  // Reached only by a value outside the enum, such as one cast from the integer 7.
  return "failed";
}

AdService& AdService::Fallback() {
  static NullAdService service;
  return service;
}

}  // namespace ds
