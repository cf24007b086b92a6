/*
 * Checks that collider bounds in world space follow position, rotation and scale through a parent
 * and child. A table covers 3D boxes, with a new runtime for each row; a second test covers 2D
 * polygons and boxes and also asks whether points lie inside the real outline. Bounds are read
 * straight after the transforms and shapes are set, with no physics step in between.
 */
#include <gtest/gtest.h>

#include "platform/physics/collider.h"
#include "platform/physics/collider_2d.h"
#include "platform/runtime.h"
#include "platform/scene.h"

namespace {

void ExpectNear(ds::Vec3 a, ds::Vec3 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

// One row of input and expected result. Extents are half sizes, so a box of size 2 at scale 1 has
// extents of 1.
struct BoundsCase {
  const char* name;
  ds::Vec3 parent_position, parent_euler, parent_scale;
  ds::Vec3 child_position, child_euler, child_scale;
  ds::Vec3 box_center, box_size;
  ds::Vec3 want_center, want_extents;
};

TEST(ColliderBounds, FollowTheTransformChain) {
  // Worked rows: with the parent scaled by 2, child (1, 0, 0) and centre (0, 1, 0) give (2, 2, 0).
  // Turned by 45 degrees, a half size of 1 reaches cos 45 + sin 45 = 1.41421 along x and y. A
  // scale of -2 mirrors the centre to -2 but leaves the extent at 0.5 * 2 = 1.
  const BoundsCase cases[] = {
      {"plain", {}, {}, {1, 1, 1}, {1, 2, 3}, {}, {1, 1, 1}, {}, {2, 2, 2}, {1, 2, 3}, {1, 1, 1}},
      {"centre offset scaled by parent",
       {}, {}, {2, 2, 2}, {1, 0, 0}, {}, {1, 1, 1}, {0, 1, 0}, {1, 1, 1}, {2, 2, 0}, {1, 1, 1}},
      {"non-uniform parent scale", {}, {}, {3, 1, 1}, {}, {}, {1, 2, 1}, {}, {2, 2, 2}, {}, {3, 2, 1}},
      {"parent rotated 90 about z swaps x and y",
       {5, 0, 0}, {0, 0, 90}, {1, 1, 1}, {1, 0, 0}, {}, {1, 1, 1}, {}, {4, 2, 2}, {5, 1, 0}, {1, 2, 1}},
      {"45 degrees encloses the rotated box",
       {}, {}, {1, 1, 1}, {}, {0, 0, 45}, {1, 1, 1}, {}, {2, 2, 2}, {}, {1.41421f, 1.41421f, 1}},
      {"negative scale gives positive extents", {}, {}, {-2, 1, 1}, {1, 0, 0}, {}, {1, 1, 1}, {}, {1, 1, 1},
       {-2, 0, 0}, {1, 0.5f, 0.5f}},
  };
  for (const BoundsCase& c : cases) {
    ds::Runtime rt;
    ds::SceneObject* parent = rt.ActiveScene()->CreateObject("parent");
    parent->transform().SetLocalPosition(c.parent_position);
    parent->transform().SetLocalEulerAngles(c.parent_euler);
    parent->transform().SetLocalScale(c.parent_scale);
    ds::SceneObject* child = parent->CreateChild("child");
    child->transform().SetLocalPosition(c.child_position);
    child->transform().SetLocalEulerAngles(c.child_euler);
    child->transform().SetLocalScale(c.child_scale);
    auto* box = child->AddComponent<ds::BoxCollider>();
    box->center = c.box_center;
    box->size = c.box_size;
    ds::Bounds b = box->bounds();
    ExpectNear(b.center, c.want_center, c.name);
    ExpectNear(b.extents, c.want_extents, c.name);
  }
}

TEST(ColliderBounds, TwoDimensionalShapesUseTheirOutline) {
  ds::Runtime rt;
  ds::SceneObject* parent = rt.ActiveScene()->CreateObject("layer root");
  parent->transform().SetLocalScale({2, 3, 1});
  parent->transform().SetLocalPosition({0, -10, 4});
  ds::SceneObject* layer = parent->CreateChild("layer");
  auto* poly = layer->AddComponent<ds::PolygonCollider2D>(std::vector<ds::Vec2>{{0, 0}, {4, 0}, {4, 1}, {0, 2}});
  // The offset applies before the scale: x spans (0 to 4) + 1, times 2, so 2 to 10; y spans 0 to
  // 2, times 3, less 10, so -10 to -4. The outline is flat, so z stays at the parent's 4.
  poly->offset = {1, 0};
  ds::Bounds b = poly->bounds();
  ExpectNear(b.Min(), {2, -10, 4}, "min");
  ExpectNear(b.Max(), {10, -4, 4}, "max");

  ds::SceneObject* tilted = rt.ActiveScene()->CreateObject("tilted");
  tilted->transform().SetLocalEulerAngles({0, 0, 90});
  auto* box = tilted->AddComponent<ds::BoxCollider2D>();
  box->size = {4, 2};
  ExpectNear(box->bounds().extents, {1, 2, 0}, "rotated box");
  // The two points are mirror images, so a test that ignored the rotation would give both answers
  // the wrong way round.
  EXPECT_TRUE(box->OverlapPoint({0.9f, 1.9f}));
  EXPECT_FALSE(box->OverlapPoint({1.9f, 0.9f}));

  // The sloped edge of the polygon is honoured, not just its box.
  EXPECT_TRUE(poly->OverlapPoint({9, -8.5f}));   // local (3.5, 0.5)
  EXPECT_FALSE(poly->OverlapPoint({9, -5}));     // local (3.5, 1.67): above the slope
}

}  // namespace
