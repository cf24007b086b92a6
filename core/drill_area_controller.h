// The screen area in which the hold slider is dragged, given by a box in the world.
#pragma once

#include "platform/component.h"
#include "platform/math.h"
#include "platform/object_ref.h"
#include "platform/physics/collider.h"

class DrillAreaController : public ds::Component {
 public:
  ds::Ref<ds::Collider> m_Collider;
  ds::Vec3 m_Center, m_Size, m_Min, m_Max;

  void Start() override;
  void Update() override;
  void Inspect(ds::Inspector& out) const override;

 private:
  void ReadBounds(bool all);
};
