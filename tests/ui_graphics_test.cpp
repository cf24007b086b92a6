/*
 * Checks the geometry behind the UI and sprite graphics: what part of an image is filled, which
 * canvas draws first, where a world-space button lies on screen and what area a mask covers. Each
 * test builds a small scene in its own Runtime, sets component fields directly and compares the
 * computed result with numbers worked out by hand. No test compares drawn pixels. The world-space
 * canvas test goes furthest, feeding pointer input through the runtime and counting the clicks
 * that reach the button.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/camera.h"
#include "platform/runtime.h"
#include "platform/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen_locator.h"
#include "platform/ui/sprite_mask.h"

namespace {

TEST(Image, FillAmountIsClampedAndShapesTheFilledPart) {
  ds::Runtime rt;
  ds::SceneObject* canvas = rt.ActiveScene()->CreateObject("Canvas");
  canvas->AddComponent<ds::Canvas>();
  ds::SceneObject* o = canvas->CreateChild("Gauge");
  o->AddComponent<ds::RectTransform>()->sizeDelta = {200, 100};  // local rect (-100, -50, 200, 100)
  auto* img = o->AddComponent<ds::Image>();
  img->SetFillAmount(1.7f);
  EXPECT_FLOAT_EQ(img->fillAmount(), 1);
  img->SetFillAmount(-2);
  EXPECT_FLOAT_EQ(img->fillAmount(), 0);

  struct Case {
    ds::FillMethod method;
    int origin;
    float amount;
    ds::Rect want;
  };
  // The filled part is a share of the 200 by 100 rect, measured from the origin side, with y
  // pointing up. A quarter of the width is 50, so a right origin starts at 100 - 50 = 50. A tenth
  // of the height is 10, so a top origin starts at 50 - 10 = 40.
  const Case cases[] = {
      {ds::FillMethod::Horizontal, ds::kFillOriginLeft, 0.25f, {-100, -50, 50, 100}},
      {ds::FillMethod::Horizontal, ds::kFillOriginRight, 0.25f, {50, -50, 50, 100}},
      {ds::FillMethod::Vertical, ds::kFillOriginBottom, 0.5f, {-100, -50, 200, 50}},
      {ds::FillMethod::Vertical, ds::kFillOriginTop, 0.1f, {-100, 40, 200, 10}},
  };
  img->type = ds::ImageType::Filled;
  for (const Case& c : cases) {
    img->fillMethod = c.method;
    img->fillOrigin = c.origin;
    img->SetFillAmount(c.amount);
    EXPECT_EQ(img->FilledRect(), c.want);
  }

  img->fillMethod = ds::FillMethod::Radial360;
  img->fillOrigin = ds::kRadialOriginTop;
  img->fillClockwise = true;
  img->SetFillAmount(0.25f);
  float start, sweep;
  img->RadialArc(start, sweep);
  // Angles are in degrees, with 90 pointing up, and clockwise sweeps are negative. A quarter of
  // 360 from the top is therefore -90.
  EXPECT_FLOAT_EQ(start, 90);
  EXPECT_FLOAT_EQ(sweep, -90);

  img->preserveAspect = true;
  img->spriteSize = {50, 50};
  // The square sprite grows until the shorter side fits: min(200/50, 100/50) = 2, giving 100 by
  // 100, centred in the rect.
  EXPECT_EQ(img->DrawRect(), (ds::Rect{-50, -50, 100, 100}));
}

TEST(Canvas, RootCanvasesDrawBySortingOrderAndKeepEnablingOrderOnTies) {
  ds::Runtime rt;
  auto add = [&](const char* name, int order) {
    auto* c = rt.ActiveScene()->CreateObject(name)->AddComponent<ds::Canvas>();
    // Set after the canvas has been added, so the sorting must go by the current value and not by
    // the one it had on being enabled.
    c->sortingOrder = order;
    return c;
  };
  ds::Canvas* popup = add("Popup", 5);
  ds::Canvas* hudA = add("HudA", 0);
  ds::Canvas* back = add("Back", -1);
  ds::Canvas* hudB = add("HudB", 0);
  std::vector<ds::Canvas*> order;
  ds::Canvas::RootCanvasesInDrawOrder(order);
  EXPECT_EQ(order, (std::vector<ds::Canvas*>{back, hudA, hudB, popup}));
}

TEST(WorldSpaceCanvas, SeenAndPressedThroughTheMainCamera) {
  ds::Runtime rt;
  ds::SceneObject* cam = rt.ActiveScene()->CreateObject("Main Camera");
  // The test never hands the camera to the canvas or the locator; the tag marks it as the main
  // one.
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, 0, -10});
  auto* camera = cam->AddComponent<ds::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 10;  // 48 px per unit

  ds::SceneObject* board = rt.ActiveScene()->CreateObject("Lever Board");
  auto* canvas = board->AddComponent<ds::Canvas>();
  canvas->renderMode = ds::RenderMode::WorldSpace;
  // No RectTransform was added by hand, so adding the Canvas must have provided it.
  board->GetComponent<ds::RectTransform>()->sizeDelta = {10, 10};
  board->transform().SetPosition({2, 0, 0});
  ds::SceneObject* lever = board->CreateChild("Lever");
  lever->AddComponent<ds::RectTransform>()->sizeDelta = {2, 1};
  lever->AddComponent<ds::Image>();
  auto* button = lever->AddComponent<ds::Button>();
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });

  ds::Vec2 at = *ds::LocateOnScreen(*lever);
  // The board is 2 units right of the camera's centre: 2 * 48 = 96 pixels from the middle of the
  // screen at 270.
  EXPECT_NEAR(at.x, 270 + 96, 1e-2f);
  EXPECT_NEAR(at.y, 480, 1e-2f);
  // The lever is 2 units wide, so its edge lies 1 unit, or 48 pixels, from the centre. Press and
  // release arrive before the same frame and must still count as a click.
  rt.input().PointerDown({at.x + 40, at.y});  // 0.83 units right of the centre: inside
  rt.input().PointerUp({at.x + 40, at.y});
  rt.RunFrames(1);
  rt.input().PointerDown({at.x + 60, at.y});  // 1.25 units: outside
  rt.input().PointerUp({at.x + 60, at.y});
  rt.RunFrames(1);
  EXPECT_EQ(clicks, 1);
}

TEST(SpriteMask, RegionFollowsItsTransformAndSortingRange) {
  ds::Runtime rt;
  ds::SceneObject* o = rt.ActiveScene()->CreateObject("ShaftMask");
  o->transform().SetPosition({0, -5, 0});
  o->transform().SetLocalEulerAngles({0, 0, 90});
  auto* mask = o->AddComponent<ds::SpriteMask>();
  mask->size = {10, 2};  // turned upright: 2 wide, 10 tall
  // Rotated about (0, -5), the mask spans x from -1 to 1 and y from -10 to 0. Without the rotation
  // this point would be outside and the next one inside.
  EXPECT_TRUE(mask->ContainsWorldPoint({0.9f, -9}));
  EXPECT_FALSE(mask->ContainsWorldPoint({1.5f, -5}));
  EXPECT_NEAR(mask->WorldBounds().extents.y, 5, 1e-4f);
  ASSERT_EQ(ds::SpriteMask::All().size(), 1u);

  EXPECT_TRUE(mask->Masks(-100));
  mask->isCustomRangeActive = true;
  mask->backSortingOrder = 0;
  mask->frontSortingOrder = 5;
  // With a custom range the back order is excluded and the front order included: 0 is not masked,
  // 5 is.
  EXPECT_FALSE(mask->Masks(0));
  EXPECT_TRUE(mask->Masks(5));
  // An inactive mask must leave the static list, not merely stop masking.
  o->SetActive(false);
  EXPECT_TRUE(ds::SpriteMask::All().empty());
}

}  // namespace
