#include "content/game_services.h"

#include "platform/scene.h"
#include "platform/scene_object.h"
#include "shell/scene_data_manager.h"
#include "shell/scene_load_manager.h"

namespace ds {

void AddGameServices(Scene& scene) {
  SceneObject* services = scene.CreateObject(kGameServicesObjectName);
  // The scene recorder removes this object again when an earlier scene's copy survives.
  services->AddComponent<SceneDataManager>();
  services->AddComponent<SceneLoadManager>();
}

}  // namespace ds
