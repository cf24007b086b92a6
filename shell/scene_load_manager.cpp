#include "shell/scene_load_manager.h"

#include "platform/ads/ad_service.h"
#include "platform/runtime.h"
#include "platform/scene_object.h"
#include "platform/service.h"

namespace ds {

void SceneLoadManager::Start() {
  Runtime& runtime = Runtime::Current();
  // A copy that is on its way out (a later scene's duplicate services) stays silent.
  if (gameObject().IsDestroyed()) return;
  runtime.DontDestroyOnLoad(gameObject());
  scene_loaded_token_ = runtime.SubscribeSceneLoaded([](Scene& scene, LoadSceneMode) {
    // Exact comparison on purpose: the drilling scene is always recorded as "GamePlay".
    if (scene.name() != "GamePlay") Service<AdService>::Get().HideCrossPromo();
  });
}

void SceneLoadManager::OnDestroy() {
  if (scene_loaded_token_ != 0 && Runtime::HasCurrent()) Runtime::Current().UnsubscribeSceneLoaded(scene_loaded_token_);
  scene_loaded_token_ = 0;
}

}  // namespace ds
