#include "content/scene_builders.h"

#include "platform/scene.h"

namespace ds {

// The drilling scene. Its content (drill, shaft, HUD, panels) comes with the drilling work.
void BuildGamePlayScene(Scene& scene) { (void)scene; }

}  // namespace ds
