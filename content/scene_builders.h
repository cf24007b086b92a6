// One build function per scene of the build. Each fills a fresh scene with its objects;
// the scene list (scene_list.cpp) registers them with the runtime under their names.
// The game's persistent services are added by the scene list, not by the builders.
#pragma once

namespace ds {

class Scene;

void BuildLoadingScene(Scene& scene);
void BuildMainScreenScene(Scene& scene);
void BuildGamePlayScene(Scene& scene);
void BuildMap1Scene(Scene& scene);
void BuildRefineryAreaScene(Scene& scene);
void BuildWorldMapScene(Scene& scene);
void BuildCreativeGamePlayScene(Scene& scene);
void BuildCreativeScrewingScene(Scene& scene);

}  // namespace ds
