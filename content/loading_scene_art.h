// What the loading and start screens look like (their logic lives in shell/).
#pragma once

namespace ds {

class Scene;
class TextRenderer;

// Returns the text that shows the loading dots.
TextRenderer* AddLoadingSceneArt(Scene& scene);
void AddMainScreenArt(Scene& scene);

}  // namespace ds
