#include "content/scene_builders.h"

#include "platform/scene.h"

namespace ds {

// The oil-pump map. Empty until the idle-world work builds the map and its camera.
void BuildMap1Scene(Scene& scene) { (void)scene; }

}  // namespace ds
