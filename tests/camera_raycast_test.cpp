/*
 * Sets up small scenes in a fresh Runtime and checks camera projections and ray queries against
 * values worked out by hand. MakeCamera and RayWorld place objects in the active scene; the camera
 * cases convert points between world, viewport and screen, and the raycast cases send rays at box
 * colliders. The two halves meet where a world point is projected to the screen and cast back from
 * there, so an error in either direction shows up as a wrong object or a shifted hit point.
 * Camera::main and the physics queries take no runtime argument, so the Runtime must be created
 * before they are used.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/camera.h"
#include "platform/physics/physics.h"
#include "platform/runtime.h"
#include "platform/scene.h"

namespace {

// The tolerance bounds each axis separately, not the distance between the points, and a miss on
// one axis still lets the others report.
void ExpectNear(ds::Vec3 a, ds::Vec3 b, float tol, const char* what) {
  EXPECT_NEAR(a.x, b.x, tol) << what;
  EXPECT_NEAR(a.y, b.y, tol) << what;
  EXPECT_NEAR(a.z, b.z, tol) << what;
}

// Both the orthographic size and the field of view are set, so one helper serves either projection
// and ortho alone decides which applies. The tag is what lets Camera::main find the result.
ds::Camera* MakeCamera(ds::Runtime& rt, ds::Vec3 at, ds::Vec3 euler, bool ortho) {
  ds::SceneObject* o = rt.ActiveScene()->CreateObject("Main Camera");
  o->SetTag("MainCamera");
  o->transform().SetPosition(at);
  o->transform().SetEulerAngles(euler);
  auto* cam = o->AddComponent<ds::Camera>();
  cam->orthographic = ortho;
  cam->orthographicSize = 10;
  cam->fieldOfView = 60;
  return cam;
}

TEST(Camera, MainIsTheEnabledCameraTaggedMainCamera) {
  ds::Runtime rt;
  EXPECT_EQ(ds::Camera::main(), nullptr);
  // An untagged camera exists before the tagged one, so returning simply the first camera in the
  // scene would fail here.
  ds::SceneObject* other = rt.ActiveScene()->CreateObject("UI Camera");
  other->AddComponent<ds::Camera>();
  ds::Camera* cam = MakeCamera(rt, {}, {}, true);
  EXPECT_EQ(ds::Camera::main(), cam);
  cam->SetEnabled(false);
  EXPECT_EQ(ds::Camera::main(), nullptr);
  cam->SetEnabled(true);
  // The component is enabled again first, so only the inactive object can explain the null that
  // follows.
  cam->gameObject().SetActive(false);
  EXPECT_EQ(ds::Camera::main(), nullptr);
}

TEST(Camera, OrthographicSideViewMapsWorldUnitsToPixels) {
  ds::Runtime rt;  // 540 x 960: 10 units of half height = 480 px, so 48 px per unit
  ds::Camera* cam = MakeCamera(rt, {2, -3, -10}, {}, true);
  ExpectNear(cam->WorldToScreenPoint({2, -3, 0}), {270, 480, 10}, 1e-3f, "centre");
  // From the camera's axis the point is 1 unit right and 2 up, hence 48 and 96 px; its depth is 5
  // - (-10) = 15.
  ExpectNear(cam->WorldToScreenPoint({3, -1, 5}), {270 + 48, 480 + 96, 15}, 1e-3f, "offset");
  ExpectNear(cam->WorldToViewportPoint({2, 7, 0}), {0.5f, 1, 10}, 1e-5f, "top edge");
}

TEST(Camera, ScreenAndWorldRoundTrip) {
  struct Case {
    const char* name;
    ds::Vec3 position, euler;
    bool ortho;
  };
  const Case cases[] = {
      {"side view", {0, 0, -10}, {}, true},
      {"perspective", {1, 2, -8}, {}, false},
      {"looking down at the map", {0, 80, -20}, {60, 0, 0}, false},
      {"rotated orthographic", {5, 5, 5}, {30, 45, 10}, true},
  };
  for (const Case& c : cases) {
    ds::Runtime rt;
    ds::Camera* cam = MakeCamera(rt, c.position, c.euler, c.ortho);
    // The z of a screen point is its distance in front of the camera, so these points lie at three
    // different depths.
    for (ds::Vec3 screen : {ds::Vec3{10, 20, 5}, ds::Vec3{270, 480, 30}, ds::Vec3{530, 950, 12}}) {
      ds::Vec3 world = cam->ScreenToWorldPoint(screen);
      ExpectNear(cam->WorldToScreenPoint(world), screen, 2e-2f, c.name);
      // The ray through the screen point passes through that world point.
      ds::Ray ray = cam->ScreenPointToRay({screen.x, screen.y});
      ds::Vec3 to = world - ray.origin;
      // Subtracting the part of the offset that runs along the ray leaves its perpendicular
      // distance. This needs a direction of unit length.
      ds::Vec3 off = to - ray.direction * ds::Dot(to, ray.direction);
      EXPECT_LT(off.Length(), 1e-2f) << c.name;
      // A point behind the origin could also lie on the line, so the sign has to be checked as
      // well.
      EXPECT_GT(ds::Dot(to, ray.direction), 0) << c.name;
    }
  }
}

TEST(Camera, PerspectiveProjectionAndPointsBehind) {
  ds::Runtime rt;
  ds::Camera* cam = MakeCamera(rt, {}, {}, false);
  // tan(30 deg) * 10 units above centre is the top edge at distance 10.
  float top = 10 * std::tan(30 * ds::kDegToRad);
  ExpectNear(cam->WorldToScreenPoint({0, top, 10}), {270, 960, 10}, 1e-2f, "top edge");
  // For a point behind the camera only the negative depth is relied on; its x and y are left
  // unchecked.
  ds::Vec3 behind = cam->WorldToScreenPoint({1, 1, -5});
  EXPECT_LT(behind.z, 0);
}

struct RayWorld {
  ds::Runtime rt;
  // The size is the full edge length: a box of size 2 centred at z = 5 spans 4 to 6.
  ds::BoxCollider* Box(const char* name, ds::Vec3 at, ds::Vec3 size, ds::Vec3 euler = {}) {
    ds::SceneObject* o = rt.ActiveScene()->CreateObject(name);
    o->transform().SetPosition(at);
    o->transform().SetEulerAngles(euler);
    auto* b = o->AddComponent<ds::BoxCollider>();
    b->size = size;
    return b;
  }
};

TEST(Raycast, NearestFirstWithPointDistanceAndNormal) {
  RayWorld w;
  // The far box is created first, so creation order cannot pass for distance order.
  w.Box("far", {0, 0, 10}, {2, 2, 2});
  w.Box("near", {0, 0, 5}, {2, 2, 2});
  w.Box("aside", {5, 0, 5}, {2, 2, 2});
  ds::Ray ray{{0, 0, 0}, {0, 0, 1}};
  auto hit = ds::Physics::Raycast(ray);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject().name(), "near");
  EXPECT_NEAR(hit->distance, 4, 1e-4f);
  ExpectNear(hit->point, {0, 0, 4}, 1e-4f, "point");
  ExpectNear(hit->normal, {0, 0, -1}, 1e-4f, "normal");
  auto all = ds::Physics::RaycastAll(ray);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1].gameObject().name(), "far");
  // The near face is at distance 4, so a ray limited to 3.5 stops short of it.
  EXPECT_FALSE(ds::Physics::Raycast(ray, 3.5f));
}

TEST(Raycast, RotatedBoxesAreHitExactlyAndInactiveOnesNotAtAll) {
  RayWorld w;
  // A thin plank turned 45 degrees about y: the ray meets its slanted face, not its box.
  w.Box("plank", {0, 0, 5}, {4, 1, 0.2f}, {0, 45, 0});
  auto hit = ds::Physics::Raycast({{1.2f, 0, 0}, {0, 0, 1}});
  ASSERT_TRUE(hit);
  // The plank's centre line is at z = 5 - 1.2 = 3.8 here. Its front face is half the thickness
  // nearer, 0.1 / cos 45 = 0.14 along the ray, which the 0.2 tolerance covers.
  EXPECT_NEAR(hit->point.z, 5 - 1.2f, 0.2f);
  EXPECT_FALSE(ds::Physics::Raycast({{1.6f, 0, 0}, {0, 0, 1}}));  // inside its enclosing box, outside the plank
  hit->gameObject().SetActive(false);
  EXPECT_FALSE(ds::Physics::Raycast({{1.2f, 0, 0}, {0, 0, 1}}));
}

TEST(Raycast, FromTheScreenThroughBothKindsOfCamera) {
  for (bool ortho : {true, false}) {
    RayWorld w;
    // The idle map: ground seen from above, a pump standing on it.
    ds::Camera* cam = MakeCamera(w.rt, {0, 40, -30}, {50, 0, 0}, ortho);
    // Centred at -0.5 and 1 high, the ground has its top at y = 0, the height expected of the
    // ground hit below.
    w.Box("Ground", {0, -0.5f, 0}, {200, 1, 200});
    w.Box("OilPump", {3, 1, 4}, {2, 2, 2});
    // The ray through the pump's centre would also reach the ground behind it, so the nearer
    // collider has to win.
    ds::Vec3 pump_screen = cam->WorldToScreenPoint({3, 1, 4});
    auto pump = ds::Physics::RaycastFromScreen({pump_screen.x, pump_screen.y});
    ASSERT_TRUE(pump) << ortho;
    EXPECT_EQ(pump->gameObject().name(), "OilPump") << ortho;

    ds::Vec3 ground_screen = cam->WorldToScreenPoint({-10, 0, 12});
    auto ground = ds::Physics::RaycastFromScreen({ground_screen.x, ground_screen.y});
    ASSERT_TRUE(ground) << ortho;
    EXPECT_EQ(ground->gameObject().name(), "Ground") << ortho;
    ExpectNear(ground->point, {-10, 0, 12}, 1e-2f, ortho ? "ortho ground point" : "perspective ground point");
  }
}

TEST(Raycast, TwoDimensionalQueries) {
  ds::Runtime rt;
  auto make = [&](const char* name, ds::Vec3 at) {
    ds::SceneObject* o = rt.ActiveScene()->CreateObject(name);
    o->transform().SetPosition(at);
    return o->AddComponent<ds::BoxCollider2D>();
  };
  make("back", {0, 0, 5});
  make("front", {0.3f, 0, 1});
  make("right", {6, 0, 0});
  // The point is inside both "back" and "front"; the one with the lower z, 1 against 5, is
  // returned although it was created later.
  ds::Collider2D* top = ds::Physics2D::OverlapPoint({0.1f, 0.1f});
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->name(), "front");
  EXPECT_EQ(ds::Physics2D::OverlapPoint({3, 0}), nullptr);

  // "right" is one unit wide around x = 6, so its left edge at 5.5 is 3.5 from the start.
  auto hit = ds::Physics2D::Raycast({2, 0}, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->name(), "right");
  EXPECT_NEAR(hit->distance, 3.5f, 1e-4f);

  ds::Camera* cam = MakeCamera(rt, {0, 0, -10}, {}, true);
  ds::Vec3 s = cam->WorldToScreenPoint({-0.4f, 0.2f, 0});
  auto through = ds::Physics2D::GetRayIntersection(cam->ScreenPointToRay({s.x, s.y}));
  ASSERT_TRUE(through);
  EXPECT_EQ(through->collider->name(), "back");  // "front" starts at x = -0.2
}

}  // namespace
