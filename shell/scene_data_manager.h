// Remembers the scene loaded last and the one before it, so the drilling scene can tell
// whether the player came back from an idle area. One instance lives for the whole run.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/scene.h"

namespace ds {

class SceneDataManager : public Component {
 public:
  static Ref<SceneDataManager> Instance;

  std::string CurrentSceneName;  // empty before the first load is seen
  std::string LastSceneName;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Inspect(Inspector& out) const override;

  // What one scene-loaded notification does to the two names.
  void RecordSceneLoaded(const std::string& scene_name);

 private:
  int scene_loaded_token_ = 0;
};

}  // namespace ds
