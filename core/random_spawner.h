// Scatters ten copies of a template around itself, inside its box (decorations).
#pragma once

#include "core/drill_contacts.h"
#include "platform/component.h"
#include "platform/object_ref.h"

class RandomSpawner : public ds::Component {
 public:
  ds::Ref<DrillContactBox> mCollider;  // TODO(rt-scene): the 2D collider
  ds::Ref<ds::SceneObject> templateObject;

  static constexpr int kCopies = 10;

  void Start() override;
};
