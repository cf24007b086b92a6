// Reports an app activation to the social platform on start-up and on every resume from
// a pause, initialising its SDK first when needed. Survives scene loads.
#pragma once

#include "platform/component.h"

class SocialSdkActivator : public ds::Component {
 public:
  void Awake() override;
  void OnApplicationPause(bool paused) override;

 private:
  static void Activate();
};
