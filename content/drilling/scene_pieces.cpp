/*
 * Creates child objects and attaches one configured component at a time, returning the raw pointer
 * so the caller can set whatever the parameters leave out. The usual chain is Child first, then an
 * Add function on the object it returns. AddLabel breaks this pattern: it makes its own object
 * under a canvas and measures in canvas units instead of world units.
 */
#include "content/drilling/scene_pieces.h"

#include "platform/ui/rect_transform.h"

namespace drilling_content {

ds::SceneObject* Child(ds::SceneObject& parent, std::string name, ds::Vec3 localPosition) {
  ds::SceneObject* o = parent.CreateChild(std::move(name));
  o->transform().SetLocalPosition(localPosition);
  return o;
}

// The pivot is the point of the rectangle that sits on the object's position. The centre is the
// default; {0.5, 0} makes a band grow upwards from there and {0.5, 1} makes it hang down.
ds::RectangleRenderer* AddRect(ds::SceneObject& o, ds::Vec2 size, ds::Color color, int order, ds::Vec2 pivot) {
  auto* r = o.AddComponent<ds::RectangleRenderer>();
  r->size = size;
  r->pivot = pivot;
  r->SetColor(color);
  r->sortingOrder = order;
  return r;
}

ds::RoundedRectRenderer* AddRoundedRect(ds::SceneObject& o, ds::Vec2 size, float radius, ds::Color color, int order) {
  auto* r = o.AddComponent<ds::RoundedRectRenderer>();
  r->size = size;
  r->cornerRadius = radius;
  r->SetColor(color);
  r->sortingOrder = order;
  return r;
}

ds::SpriteRenderer* AddSprite(ds::SceneObject& o, std::string_view sprite, ds::Vec2 size, int order, ds::Color tint) {
  auto* r = o.AddComponent<ds::SpriteRenderer>();
  r->sprite = std::string(sprite);
  r->size = size;
  r->SetColor(tint);
  r->sortingOrder = order;
  return r;
}

ds::CircleRenderer* AddCircle(ds::SceneObject& o, float radius, ds::Color color, int order, ds::Vec2 stretch) {
  auto* r = o.AddComponent<ds::CircleRenderer>();
  r->radius = radius;
  r->stretch = stretch;
  r->SetColor(color);
  r->sortingOrder = order;
  return r;
}

ds::BoxCollider2D* AddTrigger2D(ds::SceneObject& o, ds::Vec2 size) {
  auto* box = o.AddComponent<ds::BoxCollider2D>();
  box->size = size;
  box->isTrigger = true;
  return box;
}

ds::BoxCollider* AddTrigger3D(ds::SceneObject& o, ds::Vec3 size) {
  auto* box = o.AddComponent<ds::BoxCollider>();
  box->size = size;
  box->isTrigger = true;
  return box;
}

ds::Text* AddLabel(ds::SceneObject& canvas, std::string name, ds::Vec2 anchor, ds::Vec2 offset, ds::Vec2 size,
                   int fontSize, ds::Color color, std::string_view text) {
  ds::SceneObject* o = canvas.CreateChild(std::move(name));
  auto* rect = o->AddComponent<ds::RectTransform>();
  // With both anchors on the same point the label does not stretch with the canvas, so sizeDelta
  // is its full size and the offset is measured from that point.
  rect->anchorMin = anchor;
  rect->anchorMax = anchor;
  rect->sizeDelta = size;
  rect->SetAnchoredPosition(offset);
  auto* label = o->AddComponent<ds::Text>();
  label->text = std::string(text);
  label->fontSize = fontSize;
  label->color = color;
  label->bold = true;
  // Labels stay out of UI hit tests, so a touch on one is not caught by the text.
  label->raycastTarget = false;
  label->outline.enabled = true;
  label->outline.color = ds::Color::Hex(0x1d2b3a, 0.8f);
  return label;
}

ds::TextRenderer* AddWorldText(ds::SceneObject& o, std::string_view text, float fontSize, ds::Vec2 size,
                               ds::Color color, int order, ds::Color outline) {
  auto* t = o.AddComponent<ds::TextRenderer>();
  t->text = std::string(text);
  t->fontSize = fontSize;
  t->size = size;
  t->SetColor(color);
  t->outlineColor = outline;
  // The outline grows with the font: size 0.5 gets 0.045 units, size 0.24 about 0.022.
  t->outlineWidth = fontSize * 0.09f;
  t->sortingOrder = order;
  return t;
}

}  // namespace drilling_content
