// Survives scene loads and, after each load of a scene other than the drilling scene,
// asks the advert service to hide the publisher's cross-promotion, which only the
// tap-to-start screen of the drilling scene shows.
#pragma once

#include "platform/component.h"

namespace ds {

class SceneLoadManager : public Component {
 public:
  void Start() override;
  void OnDestroy() override;

 private:
  int scene_loaded_token_ = 0;
};

}  // namespace ds
