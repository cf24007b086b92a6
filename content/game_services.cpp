#include "content/game_services.h"

#include "content/sound_bank.h"

#include "platform/scene.h"
#include "platform/scene_object.h"
#include "services/analytics_starter.h"
#include "services/social_sdk_activator.h"
#include "services/tamber_game_manager.h"
#include "shell/scene_data_manager.h"
#include "shell/scene_load_manager.h"

namespace ds {

void AddGameServices(Scene& scene) {
  SceneObject* services = scene.CreateObject(kGameServicesObjectName);
  // A later scene's copy is removed again by the tuning facade (on creation) or the scene
  // recorder (before its first frame), whichever finds an earlier instance first.
  services->AddComponent<TamberGameManager>();
  services->AddComponent<SceneDataManager>();
  services->AddComponent<SceneLoadManager>();
  services->AddComponent<AnalyticsStarter>();
  services->AddComponent<SocialSdkActivator>();
  AddAudioManager(scene);
}

}  // namespace ds
