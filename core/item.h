// A pick-up in the scene: announces itself when it appears and when the player touches it.
#pragma once

#include "core/drill_contacts.h"
#include "core/event.h"
#include "platform/component.h"
#include "platform/object_ref.h"

class Item : public ds::Component, public DrillContactListener {
 public:
  EventAsset dropped;
  EventAsset pickup;
  ds::Ref<ds::SceneObject> icon;  // TODO(rt-scene): the UI image

  void Start() override;
  // TODO(rt-scene): OnCollisionEnter once collisions land; until then a touch of a box
  // on an object tagged "Player" counts.
  void OnContactEnter(DrillContactBox& other) override;

 private:
  bool picked_ = false;
};
