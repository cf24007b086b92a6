// Building blocks for the look of a scene, made of the renderer components: sky and
// surface, ground bands, the rig, titles. Scene builders call them with positions in
// world units (the default camera sees x -2.8 to 2.8 and y -5 to 5).
#pragma once

#include <string_view>
#include <vector>

#include "platform/math.h"

namespace ds {

class Scene;
class SceneObject;
class TextRenderer;

struct GroundBand {
  float thickness;  // world units
  Color color;
  int pattern;      // SurfacePattern as int (0 none, 1 soil, 2 clay, 3 sand, 4 stone)
};

// The standard layer colours and textures, top to bottom.
const std::vector<GroundBand>& DefaultGroundBands();

// Sky gradient behind everything from `groundY` up to `top`, with sun, clouds, hills.
SceneObject* AddSky(Scene& scene, float groundY, float top, float width);
// Grass strip and ground bands from `groundY` down; returns the parent object.
SceneObject* AddGround(Scene& scene, float groundY, float width, const std::vector<GroundBand>& bands);
// The drilling rig standing on the surface at x.
SceneObject* AddRig(Scene& scene, float x, float groundY, float height);
// A big outlined title in the world.
TextRenderer* AddTitle(Scene& scene, std::string_view name, std::string_view text, Vec3 at, float fontSize, Color color);

}  // namespace ds
