// The drill's 3D detector: raises the layer-entered event for rocks and gold while the
// run goes on, and tells the session controller when the rising drill reaches the top.
#pragma once

#include "core/event.h"
#include "platform/component.h"
#include "platform/object_ref.h"

class GameController;

class DrillDetector : public ds::Component {
 public:
  ds::Ref<GameController> gameController;
  EventAsset LayerEntered;

  void Start() override;
  void OnTriggerEnter(ds::Collider& other) override;
};
