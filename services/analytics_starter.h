// Starts the analytics service when its object first becomes active (once per scene
// that holds one).
#pragma once

#include "platform/component.h"

class AnalyticsStarter : public ds::Component {
 public:
  void Awake() override;
};
