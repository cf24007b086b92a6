/*
 * Checks how anchors, pivot, size and canvas scale turn into a rectangle on the screen, and how a
 * screen position turns back into an anchored one. MakeElement builds an element from a Layout,
 * and ExpectRect compares the rectangle it reports. Some tests change the screen size after the
 * element exists, so rectangles must follow the current screen. Where a test sets no size, the
 * screen is 540 x 960 and the scale is 1. Rectangles are in pixels from the bottom-left corner,
 * with y up.
 */
#include <gtest/gtest.h>

#include "platform/runtime.h"
#include "platform/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace {

void ExpectRect(ds::Rect got, ds::Rect want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
  EXPECT_NEAR(got.width, want.width, 1e-3f) << what;
  EXPECT_NEAR(got.height, want.height, 1e-3f) << what;
}

// Anchors and pivot are fractions of the parent and of the element, while anchored and size_delta
// are in canvas units. The two expected rectangles are in screen pixels.
struct Layout {
  const char* name;
  ds::Vec2 anchor_min, anchor_max, pivot, anchored, size_delta;
  ds::Rect on_reference_screen;  // 540 x 960
  ds::Rect on_double_screen;     // 1080 x 1920
};

// Here rt is the element's own transform, not a Runtime as in the tests below.
ds::RectTransform* MakeElement(ds::SceneObject* parent, const Layout& l) {
  ds::SceneObject* o = parent->CreateChild(l.name);
  auto* rt = o->AddComponent<ds::RectTransform>();
  rt->anchorMin = l.anchor_min;
  rt->anchorMax = l.anchor_max;
  rt->pivot = l.pivot;
  rt->sizeDelta = l.size_delta;
  rt->SetAnchoredPosition(l.anchored);
  return rt;
}

TEST(RectTransform, AnchorsPivotAndSizeOnScaledCanvases) {
  // Size is the anchor span plus size_delta, and the pivot point lies at the anchor plus anchored.
  // For the top bar the width is 540 - 40 = 500 and the pivot is at (270, 940), so the rectangle
  // starts at x = 270 - 250 = 20 and y = 940 - 80 = 860. The off-centre pivot gives x = 270 - 0.25
  // * 80 = 250.
  const Layout cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100},
       {220, 430, 100, 100}, {440, 860, 200, 200}},
      {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 60}, {10, 20, 50, 60}, {20, 40, 100, 120}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 40}, {430, 910, 100, 40}, {860, 1820, 200, 80}},
      {"top bar stretched across", {0, 1}, {1, 1}, {0.5f, 1}, {0, -20}, {-40, 80}, {20, 860, 500, 80},
       {40, 1720, 1000, 160}},
      {"full stretch with margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {10, 10, 520, 940},
       {20, 20, 1040, 1880}},
      {"off-centre pivot", {0.5f, 0}, {0.5f, 0}, {0.25f, 0}, {0, 100}, {80, 20}, {250, 100, 80, 20},
       {500, 200, 160, 40}},
  };
  for (const Layout& l : cases) {
    // A new runtime for each row brings the screen back to its reference size.
    ds::Runtime rt;
    ds::SceneObject* root = rt.ActiveScene()->CreateObject("Canvas");
    root->AddComponent<ds::Canvas>();
    ds::RectTransform* e = MakeElement(root, l);
    ExpectRect(e->ScreenRect(), l.on_reference_screen, l.name);
    rt.screen().width = 1080;
    rt.screen().height = 1920;
    ExpectRect(e->ScreenRect(), l.on_double_screen, l.name);
    // The anchored position is in canvas units, so doubling the screen must leave it alone.
    EXPECT_NEAR(e->anchoredPosition().x, l.anchored.x, 1e-3f) << l.name;
    EXPECT_NEAR(e->anchoredPosition().y, l.anchored.y, 1e-3f) << l.name;
  }
}

TEST(RectTransform, NestedElementsAndAWiderScreenMatchingHeight) {
  ds::Runtime rt;
  rt.screen().width = 720;  // wider than the reference: height decides the scale (1)
  ds::SceneObject* root = rt.ActiveScene()->CreateObject("Canvas");
  auto* canvas = root->AddComponent<ds::Canvas>();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1);
  // The expected rectangles stay empty because MakeElement does not read them. The right edge is
  // 720 - 20 = 700, which puts the left one at 500.
  ds::RectTransform* panel = MakeElement(root, {"panel", {1, 0}, {1, 0}, {1, 0}, {-20, 20}, {200, 100}, {}, {}});
  ExpectRect(panel->ScreenRect(), {500, 20, 200, 100}, "panel at the right edge");
  ds::SceneObject* holder = panel->gameObject().CreateChild("holder");
  // The holder takes on the panel's rectangle, so the badge's anchor lands on (700, 120) and its
  // 10 x 10 box starts at (695, 115).
  holder->AddComponent<ds::RectTransform>()->StretchToParent();
  ds::RectTransform* badge = MakeElement(holder, {"badge", {1, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {10, 10}, {}, {}});
  ExpectRect(badge->ScreenRect(), {695, 115, 10, 10}, "badge on the panel's top-right corner");
  EXPECT_TRUE(badge->ContainsScreenPoint({700, 120}));
  EXPECT_FALSE(badge->ContainsScreenPoint({690, 120}));
}

TEST(RectTransform, PlacingTheTransformMovesTheAnchoredPosition) {
  // A follower puts its element at a screen point; a screen change keeps it anchored.
  ds::Runtime rt;
  ds::SceneObject* root = rt.ActiveScene()->CreateObject("Canvas");
  root->AddComponent<ds::Canvas>();
  ds::RectTransform* e = MakeElement(root, {"earnings", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}, {}, {}});
  // The anchor sits at the screen centre (270, 480), so the new offset is 100 - 270 = -170 and 200
  // - 480 = -280. On the doubled screen that offset doubles as well, around the centre (540, 960).
  e->transform().SetPosition({100, 200, 5});
  EXPECT_NEAR(e->ScreenCenter().x, 100, 1e-3f);
  EXPECT_NEAR(e->ScreenCenter().y, 200, 1e-3f);
  EXPECT_NEAR(e->anchoredPosition().x, -170, 1e-3f);
  EXPECT_NEAR(e->anchoredPosition().y, -280, 1e-3f);
  rt.screen().width = 1080;
  rt.screen().height = 1920;
  EXPECT_NEAR(e->ScreenCenter().x, 540 - 340, 1e-3f);
  EXPECT_NEAR(e->ScreenCenter().y, 960 - 560, 1e-3f);
}

}  // namespace

namespace {

TEST(Canvas, ScalesTheReferenceResolutionToTheScreen) {
  struct Case {
    int width, height;
    float match;
    float want;
  };
  // A match of 0 takes the width ratio and 1 the height ratio. At 720 x 960 these are 4/3 and 1,
  // and a match of 0.5 gives their geometric mean, the square root of 4/3 or 1.1547, not the plain
  // average of 1.1667.
  const Case cases[] = {
      {540, 960, 1, 1},          {1080, 1920, 1, 2},      {1080, 1920, 0, 2},
      {720, 960, 1, 1},          {720, 960, 0, 4.0f / 3}, {720, 960, 0.5f, 1.1547005f},
      {1080, 2400, 1, 2.5f},  // a tall phone: height decides, the sides show more
  };
  for (const Case& c : cases) {
    ds::Runtime rt;
    rt.screen().width = c.width;
    rt.screen().height = c.height;
    ds::SceneObject* root = rt.ActiveScene()->CreateObject("Canvas");
    // No RectTransform is added here, so the one read below has to come with the canvas.
    auto* canvas = root->AddComponent<ds::Canvas>();
    canvas->matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas->scaleFactor(), c.want, 1e-4f) << c.width << "x" << c.height << " match " << c.match;
    // The canvas rect always covers the whole screen.
    ds::Rect r = root->GetComponent<ds::RectTransform>()->ScreenRect();
    EXPECT_NEAR(r.width, static_cast<float>(c.width), 1e-2f);
    EXPECT_NEAR(r.height, static_cast<float>(c.height), 1e-2f);
  }
}

}  // namespace
