#include "shell/scene_data_manager.h"

#include "platform/inspector.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/scene_object.h"

namespace ds {

Ref<SceneDataManager> SceneDataManager::Instance;

void SceneDataManager::Awake() {
  // Subscribed on creation, before the first-frame check, so the load that created this
  // instance is already recorded.
  scene_loaded_token_ = Runtime::Current().SubscribeSceneLoaded(
      [this](Scene& scene, LoadSceneMode) { RecordSceneLoaded(scene.name()); });
}

void SceneDataManager::Start() {
  if (Instance && Instance.Get() != this) {
    Runtime::Current().Destroy(&gameObject());
    return;
  }
  Instance = this;
  Runtime::Current().DontDestroyOnLoad(gameObject());
}

void SceneDataManager::OnDestroy() {
  // The handler captures this instance; it must not outlive it.
  if (scene_loaded_token_ != 0 && Runtime::HasCurrent()) Runtime::Current().UnsubscribeSceneLoaded(scene_loaded_token_);
  scene_loaded_token_ = 0;
  if (Instance.Get() == this) Instance = nullptr;
}

void SceneDataManager::RecordSceneLoaded(const std::string& scene_name) {
  if (CurrentSceneName.empty()) CurrentSceneName = scene_name;
  LastSceneName = CurrentSceneName;
  CurrentSceneName = scene_name;
  log::Debug("LastSceneName {}", LastSceneName);
  log::Debug("CurrentSceneName {}", CurrentSceneName);
}

void SceneDataManager::Inspect(Inspector& out) const {
  out.Field("CurrentSceneName", std::string_view(CurrentSceneName));
  out.Field("LastSceneName", std::string_view(LastSceneName));
}

}  // namespace ds
