/*
 * Converts between world and screen through a CameraView built afresh on each call, so a moved
 * camera or resized screen takes effect at once.
 */
#include "presentation/side_view_camera.h"

#include "platform/inspector.h"
#include "platform/runtime.h"
#include "platform/scene_object.h"

SideViewCamera* SideViewCamera::Main() {
  ds::SceneObject* o = ds::Runtime::Current().FindWithTag("MainCamera");
  return o ? o->GetComponent<SideViewCamera>() : nullptr;
}

ds::CameraView SideViewCamera::View() const {
  ds::CameraView view;
  view.kind = ds::CameraView::Kind::Side;
  view.position = transform().position();
  view.orthographicSize = orthographicSize;
  const ds::ScreenState& screen = ds::Runtime::Current().screen();
  // The canvas is given the screen's size, so one canvas unit is one screen pixel and only y needs
  // converting.
  view.canvas = {static_cast<float>(screen.width), static_cast<float>(screen.height)};
  view.background = background;
  return view;
}

ds::Vec2 SideViewCamera::WorldToScreenPoint(ds::Vec3 world) const {
  const ds::CameraView view = View();
  const ds::Vec2 canvas = view.WorldToCanvas(world);
  // Canvas y runs down from the top, screen y up from the bottom: at height 1000, canvas 100
  // becomes 900.
  return {canvas.x, view.canvas.y - canvas.y};
}

ds::Vec3 SideViewCamera::ScreenToWorldPoint(ds::Vec2 screen, float depth) const {
  const ds::CameraView view = View();
  ds::Vec3 p = view.CanvasToWorld({screen.x, view.canvas.y - screen.y});
  // Depth counts from the camera's z: a camera at -10 with depth 10 gives z 0.
  p.z = transform().position().z + depth;
  return p;
}

void SideViewCamera::Inspect(ds::Inspector& out) const { out.Field("orthographicSize", orthographicSize); }
