// The drill's 2D detector: raises the layer-entered event for every layer (any collider
// with a layer record) it enters.
#pragma once

#include "core/event.h"
#include "platform/component.h"

class ColliderDetector : public ds::Component {
 public:
  EventAsset LayerEntered;

  void OnTriggerEnter2D(ds::Collider2D& other) override;
};
