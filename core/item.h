// A pick-up in the scene: announces itself when it appears and when the player touches it.
#pragma once

#include "core/event.h"
#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/ui/image.h"

class Item : public ds::Component {
 public:
  EventAsset dropped;
  EventAsset pickup;
  ds::Ref<ds::Image> icon;

  void Start() override;
  void OnCollisionEnter(ds::Collision& collision) override;
};
