// A masking region for scene sprites (the drilled shaft shows only inside its masks).
//
// The mask is a box in its object's local x/y plane (centre `offset`, size `size`),
// transformed to the world. Each scene renderer says how it relates to masks
// (`Renderer::maskInteraction`): the drawing host shows a VisibleInsideMask renderer only
// where it lies inside some active mask that covers the renderer's sorting order, and hides
// the parts of a VisibleOutsideMask renderer that lie inside one.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace ds {

class SpriteMask : public Component {
 public:
  Vec2 offset;
  Vec2 size{1, 1};
  // Which sorting orders it masks: all unless a custom range is set, then
  // back < order <= front.
  bool isCustomRangeActive = false;
  int frontSortingOrder = 0;
  int backSortingOrder = 0;

  bool Masks(int sorting_order) const;
  // World-space box of the mask region (z: the transform's z).
  Bounds WorldBounds() const;
  // World-space corners: bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(Vec3 out[4]) const;
  bool ContainsWorldPoint(Vec2 p) const;

  // Enabled masks on active objects.
  static const std::vector<SpriteMask*>& All();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace ds
