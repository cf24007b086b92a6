/*
 * Registers the game's scenes in a Runtime and checks their names and build indices, then loads
 * the drilling scene by three spellings and by the reset index.
 */
#include "content/scene_list.h"

#include <gtest/gtest.h>

#include "platform/player_services.h"
#include "platform/runtime.h"

namespace ds {
namespace {

TEST(SceneList, EveryBuildSceneIsRegisteredAtItsIndex) {
  Runtime runtime;
  RegisterGameScenes(runtime);
  const std::pair<const char*, int> expected[] = {
      {"Loading", 0}, {"MainScreen", 1}, {"GamePlay", 2},         {"Map1", 3},
      {"RefineryArea", 4}, {"WorldMap", 5}, {"CreativeGamePlay", 6}, {"CreativeScrewing", 7},
  };
  // The loop only looks up expected names, so the count is what catches an extra scene.
  ASSERT_EQ(runtime.sceneDefinitions().size(), std::size(expected));
  for (auto [name, index] : expected) {
    const SceneDefinition* def = runtime.FindSceneDefinition(name);
    ASSERT_NE(def, nullptr) << name;
    EXPECT_EQ(def->name, name);
    EXPECT_EQ(def->build_index, index) << name;
  }
}

TEST(SceneList, BothSpellingsAndTheResetIndexOpenTheDrillingScene) {
  auto services = PlayerServices::InMemory();
  services->ProvideAll();
  Runtime runtime;
  RegisterGameScenes(runtime);
  for (const char* name : {"GamePlay", "Gameplay", "gameplay"}) {
    // Going to another scene before each spelling keeps the drilling scene of the previous pass
    // from satisfying the check.
    runtime.LoadScene(scene_names::kMap1);
    // LoadScene only requests the change; the active scene is read after the pending load has been
    // applied.
    runtime.ApplyPendingLoad();
    runtime.LoadScene(name);
    runtime.ApplyPendingLoad();
    EXPECT_EQ(runtime.ActiveScene()->name(), "GamePlay") << name;
  }
  runtime.LoadScene(scene_names::kMap1);
  runtime.ApplyPendingLoad();
  runtime.LoadScene(kResetSceneBuildIndex);
  runtime.ApplyPendingLoad();
  EXPECT_EQ(runtime.ActiveScene()->name(), "GamePlay");
}

}  // namespace
}  // namespace ds
