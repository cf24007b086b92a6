// The drilled shaft behind the drill: a band from the surface down to the drill's tip.
// A copy (left at a finished column) keeps the depth it had and stops following.
// Drawn as a band over the ground rather than cut out with sprite masks, so it shows the
// same on every drawing host.
#pragma once

#include "platform/component.h"
#include "platform/object_ref.h"

namespace ds {
class SceneObject;
class RectangleRenderer;
}  // namespace ds

class ShaftFollower : public ds::Component {
 public:
  ds::Ref<ds::SceneObject> drill;
  float surfaceY = 0;

  ShaftFollower() = default;
  ShaftFollower(const ShaftFollower& other) : ds::Component(other), drill(other.drill), surfaceY(other.surfaceY),
                                              frozen_(true) {}

  void LateUpdate() override;
  bool frozen() const { return frozen_; }

 private:
  bool frozen_ = false;
};
