// The publisher's advert manager as the game uses it: a banner, interstitials, rewarded
// videos and the cross-promotion overlay. Everything is reported back on the game's main
// thread, from within a frame. The game's pacing rules sit above this interface.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ds {

// The advert manager's result of one shown rewarded video.
enum class RewardedAdResult { Failed = 0, Skipped = 1, Finished = 2 };

std::string_view RewardedAdResultName(RewardedAdResult result);  // "failed", "skipped", "finished"

struct AdUnits {
  std::vector<std::string> rewarded;
  std::vector<std::string> banner;
  std::vector<std::string> interstitial;
};

// Notifications of the mediation service. Each passes the advert unit identifier.
struct AdNotifications {
  using UnitHandler = std::function<void(std::string_view ad_unit)>;
  UnitHandler initialized;
  UnitHandler interstitialShown;
  UnitHandler rewardedShown;
  UnitHandler rewardedClicked;
  UnitHandler interstitialClicked;
  UnitHandler bannerClicked;
};

class AdService {
 public:
  using RewardedResultHandler = std::function<void(RewardedAdResult)>;

  virtual ~AdService() = default;

  // Starts the mediation service; `initialized` is notified when it is up.
  virtual void Init(const AdUnits& units, AdNotifications notifications) = 0;
  // Called once per shown rewarded video.
  virtual void SetRewardedResultHandler(RewardedResultHandler handler) = 0;

  // rewarded
  virtual bool IsRewardedReady() const = 0;  // true when ShowRewarded will show a video
  virtual void ShowRewarded() = 0;
  // interstitial
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;
  // banner
  virtual void LoadBanner() = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  // cross-promotion
  virtual void ShowCrossPromo() = 0;
  virtual void HideCrossPromo() = 0;

  // No adverts at all: nothing is ever ready, nothing is shown.
  static AdService& Fallback();
};

}  // namespace ds
