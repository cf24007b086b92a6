#include "core/item.h"

#include "platform/render/renderer.h"
#include "platform/runtime.h"
#include "platform/scene_object.h"

void Item::Start() {
  if (dropped) dropped->Occurred(&gameObject());
}

void Item::OnContactEnter(DrillContactBox& other) {
  if (picked_ || !other.gameObject().CompareTag("Player")) return;
  picked_ = true;
  if (pickup) pickup->Occurred(&gameObject());
  if (auto* r = gameObject().GetComponent<ds::Renderer>()) r->SetEnabled(false);
  std::vector<DrillContactBox*> boxes;
  gameObject().GetComponents(boxes);
  for (DrillContactBox* box : boxes) box->SetEnabled(false);
  ds::Runtime::Current().Destroy(&gameObject(), 5.0f);
}
