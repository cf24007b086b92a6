#include "content/scene_builders.h"

#include "platform/scene.h"

namespace ds {

// Creative capture scene. Empty until the creative capture work fills it.
void BuildCreativeGamePlayScene(Scene& scene) { (void)scene; }

}  // namespace ds
