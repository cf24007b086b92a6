// Small builders for the drilling scene's objects, so the scene builder reads as a list of
// what the scene holds.
#pragma once

#include <string>
#include <string_view>

#include "platform/physics/collider.h"
#include "platform/physics/collider_2d.h"
#include "platform/ui/text.h"
#include "platform/math.h"
#include "platform/render/shape_renderers.h"
#include "platform/render/text_renderer.h"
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
// Trigger volumes: 2D for the layers the drill passes, 3D for rocks, gold and the stop point.
ds::BoxCollider2D* AddTrigger2D(ds::SceneObject& o, ds::Vec2 size);
ds::BoxCollider* AddTrigger3D(ds::SceneObject& o, ds::Vec3 size);
// A HUD label on a screen canvas: anchored at a point of the screen (0..1), in canvas units.
ds::Text* AddLabel(ds::SceneObject& canvas, std::string name, ds::Vec2 anchor, ds::Vec2 offset, ds::Vec2 size,
                   int fontSize, ds::Color color, std::string_view text);
// Bold text in the world (under the camera for HUD words), outlined so it reads on any
// ground colour.
ds::TextRenderer* AddWorldText(ds::SceneObject& o, std::string_view text, float fontSize, ds::Vec2 size,
                               ds::Color color, int order, ds::Color outline = ds::Color::Hex(0x1d2b3a));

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
