/*
 * Raises one event when the pick-up starts and another when an object tagged Player hits it, then
 * retires the object.
 */
#include "core/item.h"

#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/runtime.h"
#include "platform/scene_object.h"

void Item::Start() {
  if (dropped) dropped->Occurred(&gameObject());
}

void Item::OnCollisionEnter(ds::Collision& collision) {
  if (!collision.gameObject || !collision.gameObject->CompareTag("Player")) return;
  if (pickup) pickup->Occurred(&gameObject());
  // Renderer and collider go off at once, so the item cannot be collected again in the five
  // seconds before it is destroyed.
  if (auto* r = gameObject().GetComponent<ds::Renderer>()) r->SetEnabled(false);
  if (auto* c = gameObject().GetComponent<ds::Collider>()) c->SetEnabled(false);
  ds::Runtime::Current().Destroy(&gameObject(), 5.0f);
}
