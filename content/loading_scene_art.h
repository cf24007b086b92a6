// What the loading and start screens look like (their logic lives in shell/).
#pragma once

namespace ds {

class Scene;
class TextRenderer;

// Returns the text that shows the loading dots.
TextRenderer* AddLoadingSceneArt(Scene& scene);
void AddMainScreenArt(Scene& scene);
// An idle area whose own content has not been built yet: the start screen's scenery with
// a line saying what opens here, so a player is never left on an empty screen.
void AddIdleAreaOpeningSoonArt(Scene& scene, const char* area_line);

}  // namespace ds
