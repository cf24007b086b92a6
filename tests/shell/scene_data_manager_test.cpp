/*
 * Checks how objects brought by scene content behave when the player moves between scenes. The
 * recorder tests use bare scenes that each create their own recorder, so every load after the
 * first also tests the removal of a duplicate. The remaining tests run the game's registered
 * scenes and count surviving objects and calls to recording services. Loads are applied at once
 * and followed by frames, so start-up and removal are done before the checks.
 */
#include "shell/scene_data_manager.h"

#include <gtest/gtest.h>

#include "content/scene_list.h"
#include "platform/analytics/analytics_service.h"
#include "platform/analytics/social_sdk.h"
#include "platform/player_services.h"
#include "platform/service.h"
#include "platform/runtime.h"
#include "platform/scene_object.h"
#include "services/tamber_game_manager.h"
#include "shell/scene_load_manager.h"

namespace ds {
namespace {

// Two bare scenes that each bring their own scene recorder, as scene content does.
class SceneRecorderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"Map1", "GamePlay", "WorldMap"}) {
      runtime.RegisterScene({name, -1, [](Scene& scene) {
                               scene.CreateObject("Recorder")->AddComponent<SceneDataManager>();
                               scene.CreateObject("Content");
                             }});
    }
  }
  void Load(const char* name) {
    runtime.LoadScene(name);
    runtime.ApplyPendingLoad();
    runtime.RunFrames(1);
  }

  Runtime runtime;
};

// With no earlier scene to name, the last name takes the current one instead of staying empty.
TEST_F(SceneRecorderTest, FirstLoadMakesBothNamesEqual) {
  Load("Map1");
  ASSERT_TRUE(SceneDataManager::Instance);
  EXPECT_EQ(SceneDataManager::Instance->CurrentSceneName, "Map1");
  EXPECT_EQ(SceneDataManager::Instance->LastSceneName, "Map1");
}

TEST_F(SceneRecorderTest, RemembersThePreviousSceneAcrossLoads) {
  Load("Map1");
  Load("GamePlay");
  EXPECT_EQ(SceneDataManager::Instance->LastSceneName, "Map1");
  EXPECT_EQ(SceneDataManager::Instance->CurrentSceneName, "GamePlay");
  Load("WorldMap");
  EXPECT_EQ(SceneDataManager::Instance->LastSceneName, "GamePlay");
  EXPECT_EQ(SceneDataManager::Instance->CurrentSceneName, "WorldMap");
}

// Compares the raw pointer across loads, since a replacement recorder could hold the same names.
// The pointer stays usable because the first recorder's object lives in the persistent scene.
TEST_F(SceneRecorderTest, FirstInstanceSurvivesAndLaterDuplicatesRemoveThemselves) {
  Load("Map1");
  SceneDataManager* first = SceneDataManager::Instance.Get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject().scene(), &runtime.PersistentScene());

  Load("GamePlay");
  Load("Map1");
  EXPECT_EQ(SceneDataManager::Instance.Get(), first);
  EXPECT_EQ(runtime.FindObjectsOfType<SceneDataManager>(true).size(), 1u);
  // The scene's own content stays; only the duplicate recorder's object goes.
  EXPECT_NE(runtime.Find("Content"), nullptr);
  // The removed duplicate no longer listens: a further load is recorded once, correctly.
  Load("GamePlay");
  // Handling the same load twice would have moved "GamePlay" into the last name as well.
  EXPECT_EQ(first->LastSceneName, "Map1");
  EXPECT_EQ(first->CurrentSceneName, "GamePlay");
}

TEST(GameServicesObject, OneSetOfServicesSurvivesTheWholeSceneFlow) {
  Runtime runtime;
  auto services = PlayerServices::InMemory();
  services->ProvideAll();
  RegisterGameScenes(runtime);
  // The last entry is spelled "Gameplay", yet the recorded name below is "GamePlay": the lookup
  // ignores that difference in case, and the recorder keeps the scene's registered name.
  for (const char* scene : {"Loading", "Map1", "GamePlay", "RefineryArea", "Gameplay"}) {
    runtime.LoadScene(scene);
    runtime.ApplyPendingLoad();
    runtime.RunFrames(2);
  }
  EXPECT_EQ(runtime.FindObjectsOfType<SceneDataManager>(true).size(), 1u);
  EXPECT_EQ(runtime.FindObjectsOfType<SceneLoadManager>(true).size(), 1u);
  EXPECT_EQ(runtime.FindObjectsOfType<TamberGameManager>(true).size(), 1u);
  ASSERT_TRUE(TamberGameManager::Instance);
  EXPECT_EQ(TamberGameManager::Instance->gameObject().scene(), &runtime.PersistentScene());
  EXPECT_EQ(SceneDataManager::Instance->LastSceneName, "RefineryArea");
  EXPECT_EQ(SceneDataManager::Instance->CurrentSceneName, "GamePlay");
}

TEST(GameServicesObject, TheGameStartsItsAnalyticsAndActivatesTheSocialSdkOncePerLaunch) {
  RecordingAnalyticsService analytics;
  RecordingSocialSdk social;
  // Provided before ProvideAll runs. The counts below hold only if that call leaves these two
  // recorders in place.
  ScopedService<AnalyticsService> provide_analytics{&analytics};
  ScopedService<SocialSdk> provide_social{&social};
  Runtime runtime;
  auto services = PlayerServices::InMemory();
  services->ProvideAll();
  RegisterGameScenes(runtime);
  const char* flow[] = {"Loading", "RefineryArea", "Gameplay", "Map1"};
  for (const char* scene : flow) {
    runtime.LoadScene(scene);
    runtime.ApplyPendingLoad();
    runtime.RunFrames(2);
  }
  // Four loads give four analytics starts, while the social SDK must start and activate once
  // across the same four.
  EXPECT_EQ(analytics.initializeCount(), 4) << "once per scene that holds a starter";
  EXPECT_EQ(social.initializeCount(), 1);
  EXPECT_EQ(social.activationCount(), 1) << "later scenes' copies must not report again";

  // The pair adds one activation, from 1 to 2, so pausing and resuming must not both report.
  runtime.SendApplicationPause(true);
  runtime.SendApplicationPause(false);
  EXPECT_EQ(social.activationCount(), 2) << "a resume reports one activation";
}

}  // namespace
}  // namespace ds
