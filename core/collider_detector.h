// The drill's 2D detector: raises the layer-entered event for every layer (any box with
// a layer record) it enters.
#pragma once

#include "core/drill_contacts.h"
#include "core/event.h"
#include "platform/component.h"

class ColliderDetector : public ds::Component, public DrillContactListener {
 public:
  EventAsset LayerEntered;

  // TODO(rt-scene): OnTriggerEnter2D(Collider2D&) once the 2D colliders land.
  void OnContactEnter(DrillContactBox& other) override;
};
