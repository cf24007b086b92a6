// What the loading and start screens look like (their logic lives in shell/).
#pragma once

namespace ds {

class Scene;

void AddLoadingSceneArt(Scene& scene);
void AddMainScreenArt(Scene& scene);

}  // namespace ds
