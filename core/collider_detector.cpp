/*
 * Passes on the entered object, not its collider, and drops the entry when no event is assigned.
 */
#include "core/collider_detector.h"

#include "core/layer_item_manager.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene_object.h"

void ColliderDetector::OnTriggerEnter2D(ds::Collider2D& other) {
  ds::SceneObject& object = other.gameObject();
  if (object.GetComponent<LayerItemManager>() && LayerEntered) LayerEntered->Occurred(&object);
}
