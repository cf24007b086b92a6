/*
 * Copies the collider's world bounds into plain fields, centre and size once at start and the two
 * corners again on every update.
 */
#include "core/drill_area_controller.h"

#include "platform/inspector.h"

void DrillAreaController::Start() { ReadBounds(true); }

void DrillAreaController::Update() { ReadBounds(false); }

void DrillAreaController::ReadBounds(bool all) {
  // Without a collider the fields keep their last values.
  if (!m_Collider) return;
  const ds::Bounds b = m_Collider->bounds();
  if (all) {
    m_Center = b.center;
    m_Size = b.Size();
  }
  m_Min = b.Min();
  m_Max = b.Max();
}

void DrillAreaController::Inspect(ds::Inspector& out) const {
  out.Field("m_Min", m_Min);
  out.Field("m_Max", m_Max);
}
