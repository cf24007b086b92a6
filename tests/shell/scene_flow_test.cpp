// The scene list's flow beyond the loading scene: the start screen and the
// cross-promotion that only the drilling scene may keep.
#include <gtest/gtest.h>

#include "content/scene_list.h"
#include "platform/ads/scripted_ad_service.h"
#include "platform/player_services.h"
#include "platform/runtime.h"
#include "platform/service.h"

namespace ds {
namespace {

class SceneFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    services->ProvideAll();
    RegisterGameScenes(runtime);
  }
  // Requests the scene, applies the pending load at once and runs one frame, so the checks that
  // follow see the new scene after its first frame.
  void Load(std::string_view name) {
    runtime.LoadScene(name);
    runtime.ApplyPendingLoad();
    runtime.RunFrames(1);
  }
  std::string SceneName() const { return runtime.ActiveScene()->name(); }

  // Members are destroyed in reverse order: the runtime goes first, and provide_ads goes before
  // the `ads` object it points to. Keep this order when adding members.
  std::unique_ptr<PlayerServices> services = PlayerServices::InMemory();
  ScriptedAdService ads;
  ScopedService<AdService> provide_ads{&ads};
  Runtime runtime;
};

TEST_F(SceneFlowTest, CrossPromotionIsHiddenAfterEveryLoadExceptTheDrillingScene) {
  Load("Loading");
  const std::pair<const char*, bool> loads[] = {
      {"GamePlay", true}, {"Map1", false}, {"Gameplay", true}, {"RefineryArea", false}, {"WorldMap", false},
  };
  for (auto [scene, stays_visible] : loads) {
    // Shown again before each load because an earlier row may have hidden it: Map1 leaves it
    // hidden, so the Gameplay row could not find it visible otherwise.
    ads.ShowCrossPromo();
    Load(scene);
    EXPECT_EQ(ads.counts().crossPromoVisible, stays_visible) << scene;
  }
}

TEST_F(SceneFlowTest, ATapOnTheStartScreenOpensTheDrillingSceneOnce) {
  Load("MainScreen");
  runtime.RunFrames(5);
  EXPECT_EQ(SceneName(), "MainScreen") << "waits for the player";
  runtime.input().PointerDown({270, 480});
  runtime.RunFrames(1);
  EXPECT_EQ(SceneName(), "MainScreen") << "a press alone does not start";
  // The release comes a frame after the press, so the check between them can tell a press from a
  // whole tap.
  runtime.input().PointerUp({270, 480});
  runtime.RunFrames(1);
  EXPECT_EQ(SceneName(), "GamePlay");
}

}  // namespace
}  // namespace ds
