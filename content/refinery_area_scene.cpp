#include "content/scene_builders.h"

#include "platform/scene.h"

namespace ds {

// The refinery area. Empty until the idle-world work builds the refinery and its camera.
void BuildRefineryAreaScene(Scene& scene) { (void)scene; }

}  // namespace ds
