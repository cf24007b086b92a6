#include "content/scene_builders.h"

#include "platform/scene.h"

namespace ds {

// The world map of refinery areas. Empty until the idle-world work builds it.
void BuildWorldMapScene(Scene& scene) { (void)scene; }

}  // namespace ds
