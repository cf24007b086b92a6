#include "content/drilling/scene_pieces.h"

namespace drilling_content {

ds::SceneObject* Child(ds::SceneObject& parent, std::string name, ds::Vec3 localPosition) {
  ds::SceneObject* o = parent.CreateChild(std::move(name));
  o->transform().SetLocalPosition(localPosition);
  return o;
}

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

DrillContactBox* AddBox(ds::SceneObject& o, ContactSpace space, ds::Vec3 size, bool detects) {
  auto* box = o.AddComponent<DrillContactBox>();
  box->space = space;
  box->size = size;
  box->detects = detects;
  return box;
}

}  // namespace drilling_content
