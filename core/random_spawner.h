// Scatters ten copies of a template around itself, inside its box (decorations).
#pragma once

#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/physics/collider_2d.h"

class RandomSpawner : public ds::Component {
 public:
  ds::Ref<ds::Collider2D> mCollider;
  ds::Ref<ds::SceneObject> templateObject;

  static constexpr int kCopies = 10;

  void Start() override;
};
