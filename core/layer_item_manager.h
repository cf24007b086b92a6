// The record of every layer and obstacle: how hard it is, what colour its debris has,
// what kind of thing it is and what it pays.
#pragma once

#include "core/item_type.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/object_ref.h"

namespace ds {
class SceneObject;
}

class LayerItemManager : public ds::Component {
 public:
  // Divides the drill power. Ordinary layers get it from the level's hardness list,
  // generated obstacles from their kind.
  float Hardness = 1;
  ds::Color ParticleColor = ds::Color::White();
  ItemType itemType = ItemType::Layer;
  // Money before the level and gold multipliers; 0 pays nothing.
  float goldValue = 0;
  // optional effects
  ds::Ref<ds::SceneObject> rockCrackVfx;
  ds::Ref<ds::SceneObject> rockDestroyVfx;

  bool IsObstacle() const { return itemType == ItemType::Rock || itemType == ItemType::Gold; }

  // The effects wake with the obstacle (so their particle pools exist before the drill
  // arrives and showing them allocates nothing) and are hidden until they are needed.
  void Start() override;

  void Inspect(ds::Inspector& out) const override;
};
