/*
 * Decides whether a renderer has anything to show, and reports its look to an inspector using the
 * same test.
 */
#include "platform/render/renderer.h"

#include "platform/inspector.h"
#include "platform/scene_object.h"

namespace ds {

bool Renderer::IsVisible() const {
  if (!IsActiveAndEnabled()) return false;
  for (const Material& m : materials)
    if (m.color.a > 0) return true;
  // An outline alone is enough, but needs both width and alpha.
  return outlineWidth > 0 && outlineColor.a > 0;
}

void Renderer::Inspect(Inspector& out) const {
  Color c = color();
  out.Field("color", Vec3{c.r, c.g, c.b});
  out.Field("alpha", c.a);
  out.Field("sortingOrder", sortingOrder);
  out.Field("visible", IsVisible());
}

}  // namespace ds
