/*
 * A constant table pairs each scene name and build index with the function that fills the scene,
 * and one loop hands every row to the runtime. Each definition carries a callback that adds the
 * game services before it runs the row's builder, so a builder can count on them being added
 * already.
 */
#include "content/scene_list.h"

#include <string>

#include "content/game_services.h"
#include "content/scene_builders.h"
#include "platform/runtime.h"

namespace ds {
namespace {

struct SceneEntry {
  std::string_view name;
  int build_index;
  void (*build)(Scene&);
};

// The build order. Index 0 opens the game; index 2 is what the progress reset reloads.
constexpr SceneEntry kBuildScenes[] = {
    {scene_names::kLoading, 0, &BuildLoadingScene},
    {scene_names::kMainScreen, 1, &BuildMainScreenScene},
    {scene_names::kGamePlay, kResetSceneBuildIndex, &BuildGamePlayScene},
    {scene_names::kMap1, 3, &BuildMap1Scene},
    {scene_names::kRefineryArea, 4, &BuildRefineryAreaScene},
    {scene_names::kWorldMap, 5, &BuildWorldMapScene},
    {scene_names::kCreativeGamePlay, 6, &BuildCreativeGamePlayScene},
    {scene_names::kCreativeScrewing, 7, &BuildCreativeScrewingScene},
};

}  // namespace

void RegisterGameScenes(Runtime& runtime) {
  for (const SceneEntry& entry : kBuildScenes) {
    // The callback captures this copy of the function pointer, so it holds no reference to the
    // loop variable.
    auto build = entry.build;
    runtime.RegisterScene(SceneDefinition{std::string(entry.name), entry.build_index, [build](Scene& scene) {
                                            AddGameServices(scene);
                                            build(scene);
                                          }});
  }
}

}  // namespace ds
