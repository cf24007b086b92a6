// Window pixels to the game's screen coordinates through the letterbox, and the pointer
// rules: a tap is one press, the first finger owns the pointer, bars are not the game.
#include <gtest/gtest.h>

#include "platform/input.h"
#include "platform/pointer_router.h"
#include "platform/render/letterbox.h"

namespace {

using namespace ds;

// Checks how window pixels become the game's 540 by 960 coordinates, and which host pointer events
// get through to the game's input. The first tests use Letterbox alone, mapping points in both
// directions. The later ones send events through PointerRouter, which is handed the box and the
// Input with each call. What the router passes on is read after a latch, so a test that wants to
// see a press and its release separately latches between the two.
TEST(Letterbox, WindowPointsMapToLogicalScreenCoordinates) {
  struct Case {
    const char* what;
    Vec2 window;
    Vec2 point;                  // physical window pixels, y down
    std::optional<Vec2> screen;  // logical, y up; nullopt: on a bar
  };
  // The wide window shows the sums: the scale is min(1920/540, 1080/960) = 1.125, so the canvas is
  // 607.5 pixels wide and starts at (1920 - 607.5) / 2 = 656.25, which is 960 - 303.75.
  const Case cases[] = {
      {"same size, top-left corner", {540, 960}, {0, 0}, Vec2{0, 960}},
      {"same size, bottom-right corner", {540, 960}, {540, 960}, Vec2{540, 0}},
      {"double size (high DPI)", {1080, 1920}, {540, 960}, Vec2{270, 480}},
      {"wide window: centre", {1920, 1080}, {960, 540}, Vec2{270, 480}},
      {"wide window: canvas left edge", {1920, 1080}, {960 - 303.75f, 540}, Vec2{0, 480}},
      {"wide window: on the left bar", {1920, 1080}, {100, 540}, std::nullopt},
      {"wide window: on the right bar", {1920, 1080}, {1800, 540}, std::nullopt},
      {"tall window: top bar", {540, 1200}, {270, 50}, std::nullopt},
      {"tall window: canvas top", {540, 1200}, {270, 120}, Vec2{270, 960}},
      {"tall window: one pixel into the canvas", {540, 1200}, {1, 1079}, Vec2{1, 1}},
      {"tiny window", {135, 240}, {135, 0}, Vec2{540, 960}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Letterbox box = Letterbox::Fit({540, 960}, c.window);
    std::optional<Vec2> got = box.WindowToScreen(c.point, false);
    // Ends the test on a mismatch, because c.screen is dereferenced below whenever got holds a
    // value.
    ASSERT_EQ(got.has_value(), c.screen.has_value());
    if (got) {
      EXPECT_NEAR(got->x, c.screen->x, 0.01f);
      EXPECT_NEAR(got->y, c.screen->y, 0.01f);
      // and back: the canvas point lands on the same window pixel
      Vec2 back = box.CanvasToWindow({got->x, 960 - got->y});
      // CanvasToWindow takes y down from the top, hence the 960 - y flip on the way back.
      EXPECT_NEAR(back.x, c.point.x, 0.02f);
      EXPECT_NEAR(back.y, c.point.y, 0.02f);
    }
  }
}

TEST(Letterbox, DragsOntoTheBarsClampToTheEdgeAndZeroSizeStaysUsable) {
  Letterbox box = Letterbox::Fit({540, 960}, {1920, 1080});
  // With true, a point off the canvas is pulled to the nearest edge: left of it and above it gives
  // the top-left corner, which is y 960 because screen y points up.
  std::optional<Vec2> clamped = box.WindowToScreen({0, -50}, true);
  ASSERT_TRUE(clamped);
  EXPECT_EQ(*clamped, (Vec2{0, 960}));
  Letterbox minimised = Letterbox::Fit({540, 960}, {0, 0});
  // A scale of zero could not be inverted to map a point back from the window.
  EXPECT_GT(minimised.scale, 0);
  EXPECT_TRUE(minimised.WindowToScreen({10, 10}, true).has_value());
}

// The window is twice the canvas size, so a window point (x, y) is expected at screen (x / 2, 960
// - y / 2).
class PointerRouterTest : public ::testing::Test {
 protected:
  HostPointerEvent Mouse(HostPointerEvent::Kind kind, Vec2 at, int button = 1) {
    return {kind, HostPointerEvent::Source::Mouse, button, 0, at};
  }
  HostPointerEvent Finger(HostPointerEvent::Kind kind, int64_t id, Vec2 at) {
    return {kind, HostPointerEvent::Source::Finger, 1, id, at};
  }
  // Same button and id as a mouse event; the source alone marks it as the echo of a touch.
  HostPointerEvent Synthetic(HostPointerEvent::Kind kind, Vec2 at) {
    return {kind, HostPointerEvent::Source::SyntheticMouse, 1, 0, at};
  }
  // Runs one latch of the input, as a frame does.
  void Latch() { input.BeginFrame(); }

  Letterbox box = Letterbox::Fit({540, 960}, {1080, 1920});
  Input input;
  PointerRouter router;
};

TEST_F(PointerRouterTest, ATapWithItsSyntheticMouseEventsIsOnePress) {
  using K = HostPointerEvent::Kind;
  router.Handle(Finger(K::Down, 7, {540, 960}), box, input);
  router.Handle(Synthetic(K::Down, {540, 960}), box, input);
  Latch();
  EXPECT_TRUE(input.GetPointerDown());
  EXPECT_EQ(input.pointerPosition(), (Vec2{270, 480}));
  router.Handle(Finger(K::Up, 7, {540, 960}), box, input);
  router.Handle(Synthetic(K::Up, {540, 960}), box, input);
  Latch();
  EXPECT_TRUE(input.GetPointerUp());
  // No finger is down any more, so the echo has to be refused for its source, not because a touch
  // is in progress.
  router.Handle(Synthetic(K::Down, {540, 960}), box, input);  // a late echo of the same tap
  Latch();
  EXPECT_FALSE(input.GetPointerDown());
  EXPECT_FALSE(input.GetPointer());
}

TEST_F(PointerRouterTest, FirstFingerOwnsThePointerAndDragsFollowIt) {
  using K = HostPointerEvent::Kind;
  router.Handle(Finger(K::Down, 1, {200, 1000}), box, input);
  router.Handle(Finger(K::Down, 2, {800, 400}), box, input);    // second finger: ignored
  router.Handle(Finger(K::Move, 2, {900, 300}), box, input);
  router.Handle(Mouse(K::Down, {10, 10}), box, input);          // mouse while touching: ignored
  Latch();
  router.Handle(Finger(K::Move, 1, {200, 900}), box, input);
  Latch();
  EXPECT_TRUE(input.GetPointer());
  // Window (200, 900) gives (100, 960 - 450). The finger rose 100 pixels since the last latch, so
  // the delta is +50 in y.
  EXPECT_EQ(input.pointerPosition(), (Vec2{100, 510}));
  EXPECT_EQ(input.pointerDelta(), (Vec2{0, 50}));
  router.Handle(Finger(K::Up, 2, {900, 300}), box, input);      // not the owner
  Latch();
  EXPECT_TRUE(input.GetPointer());
  router.Handle(Finger(K::Up, 1, {200, 900}), box, input);
  Latch();
  EXPECT_TRUE(input.GetPointerUp());
}

TEST_F(PointerRouterTest, PressesOnBarsAndOtherButtonsAreNotTheGame) {
  using K = HostPointerEvent::Kind;
  Letterbox wide = Letterbox::Fit({540, 960}, {1920, 1080});
  router.Handle(Mouse(K::Down, {50, 500}), wide, input);
  router.Handle(Mouse(K::Up, {50, 500}), wide, input);
  // This point lies on the canvas, so the button number is the sole reason to refuse it.
  router.Handle(Mouse(K::Down, {960, 500}, 3), wide, input);
  Latch();
  EXPECT_FALSE(input.GetPointerDown());
  EXPECT_FALSE(input.GetPointerUp());
}

TEST_F(PointerRouterTest, DivertedPressesNeverReachTheGame) {
  using K = HostPointerEvent::Kind;
  Vec2 seen{-1, -1};
  router.divertPress = [&](Vec2 canvas) {
    seen = canvas;
    return true;
  };
  router.Handle(Mouse(K::Down, {540, 100}), box, input);
  router.Handle(Mouse(K::Move, {600, 200}), box, input);
  router.Handle(Mouse(K::Up, {600, 200}), box, input);
  Latch();
  // The callback gets canvas coordinates with y down, so 100 / 2 = 50 and not 910. Returning true
  // claims the press, and its move and release are kept from the input as well.
  EXPECT_EQ(seen, (Vec2{270, 50}));
  EXPECT_FALSE(input.GetPointerDown());
  EXPECT_FALSE(input.GetPointerUp());
  EXPECT_FALSE(router.held());
}

}  // namespace
