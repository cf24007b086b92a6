#include "core/collider_detector.h"

#include "core/layer_item_manager.h"
#include "platform/scene_object.h"

void ColliderDetector::OnContactEnter(DrillContactBox& other) {
  if (other.space != ContactSpace::Physics2D) return;
  ds::SceneObject& object = other.gameObject();
  if (object.GetComponent<LayerItemManager>() && LayerEntered) LayerEntered->Occurred(&object);
}
