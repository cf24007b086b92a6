// The scenes of the build, by name and build index. Loads name scenes as written here;
// the runtime matches names without regard to letter case, so the level loader's
// "Gameplay" opens "GamePlay".
#pragma once

#include <string_view>

namespace ds {

class Runtime;
class Scene;

namespace scene_names {
inline constexpr std::string_view kLoading = "Loading";
inline constexpr std::string_view kMainScreen = "MainScreen";
inline constexpr std::string_view kGamePlay = "GamePlay";
inline constexpr std::string_view kMap1 = "Map1";
inline constexpr std::string_view kRefineryArea = "RefineryArea";
inline constexpr std::string_view kWorldMap = "WorldMap";
inline constexpr std::string_view kCreativeGamePlay = "CreativeGamePlay";
inline constexpr std::string_view kCreativeScrewing = "CreativeScrewing";
}  // namespace scene_names

// The reset of all progress reloads this build index: the drilling scene.
inline constexpr int kResetSceneBuildIndex = 2;

// Registers every scene of the build with the runtime. Each scene also gets the game's
// persistent services object (see game_services.h), so any scene can be the first one.
void RegisterGameScenes(Runtime& runtime);

}  // namespace ds
