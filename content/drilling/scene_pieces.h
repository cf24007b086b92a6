// Small builders for the drilling scene's objects, so the scene builder reads as a list of
// what the scene holds.
#pragma once

#include <string>
#include <string_view>

#include "core/drill_contacts.h"
#include "platform/math.h"
#include "platform/render/shape_renderers.h"
#include "platform/scene_object.h"

namespace drilling_content {

ds::SceneObject* Child(ds::SceneObject& parent, std::string name, ds::Vec3 localPosition);
ds::RectangleRenderer* AddRect(ds::SceneObject& o, ds::Vec2 size, ds::Color color, int order,
                               ds::Vec2 pivot = {0.5f, 0.5f});
ds::RoundedRectRenderer* AddRoundedRect(ds::SceneObject& o, ds::Vec2 size, float radius, ds::Color color, int order);
ds::SpriteRenderer* AddSprite(ds::SceneObject& o, std::string_view sprite, ds::Vec2 size, int order,
                              ds::Color tint = ds::Color::White());
ds::CircleRenderer* AddCircle(ds::SceneObject& o, float radius, ds::Color color, int order,
                              ds::Vec2 stretch = {1, 1});
DrillContactBox* AddBox(ds::SceneObject& o, ContactSpace space, ds::Vec3 size, bool detects = false);

// draw orders, back to front
namespace order {
inline constexpr int kSky = -100;
inline constexpr int kScenery = -90;
inline constexpr int kGround = -50;
inline constexpr int kGroundDetail = -45;
inline constexpr int kShaft = -40;
inline constexpr int kObstacle = -30;
inline constexpr int kHole = -25;
inline constexpr int kRig = -10;
inline constexpr int kDrill = 0;
inline constexpr int kEffects = 10;
inline constexpr int kHud = 50;
}  // namespace order

}  // namespace drilling_content
