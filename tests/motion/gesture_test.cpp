/*
 * Checks how pointer input becomes finger updates for listeners. The tests feed pointer events or
 * injected deltas, and a handler on the fixture's component stores each update it receives.
 * Pointer events are gathered and reported when a frame runs, while injected updates reach
 * handlers inside the call. Deltas come in screen pixels and scaled to a common screen height.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/gesture.h"
#include "platform/runtime.h"
#include "platform/scene_object.h"

namespace ds {
namespace {

TEST(ScaleScreenDelta, ScalesToTheReferenceHeight) {
  struct Case { Vec2 pixels; int height; Vec2 scaled; };
  // The scale is 960 / height: a 1920-high screen halves the delta and a 480-high one doubles it.
  // A height of 0 leaves the delta unchanged, which avoids dividing by zero.
  for (Case c : {Case{{10, -4}, 960, {10, -4}}, Case{{10, -4}, 1920, {5, -2}}, Case{{30, 0}, 480, {60, 0}},
                 Case{{7, 7}, 0, {7, 7}}}) {
    Vec2 s = ScaleScreenDelta(c.pixels, c.height);
    EXPECT_FLOAT_EQ(s.x, c.scaled.x);
    EXPECT_FLOAT_EQ(s.y, c.scaled.y);
  }
}

class GestureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Twice the reference height, so screen and scaled deltas differ by a factor of 2 and cannot
    // be mixed up unnoticed.
    rt.screen().height = 1920;
    events = rt.ActiveScene()->CreateObject("swipe")->AddComponent<FingerUpdateEvents>();
    // Stores a copy of each finger, so earlier updates can still be checked after later frames.
    events->AddHandler([this](const Finger& f) { seen.push_back(f); });
  }
  Runtime rt;
  FingerUpdateEvents* events = nullptr;
  std::vector<Finger> seen;
};

TEST_F(GestureTest, OneUpdatePerFrameFromPressToRelease) {
  rt.input().PointerMove({500, 500});
  rt.RunFrames(1);
  EXPECT_TRUE(seen.empty());  // no finger down

  rt.input().PointerDown({100, 200});
  rt.RunFrames(1);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(seen[0].down);
  EXPECT_EQ(seen[0].screenDelta, Vec2{});  // a new finger has not moved

  rt.input().PointerMove({90, 200});
  rt.input().PointerMove({70, 210});  // two moves, one frame: one update
  rt.RunFrames(1);
  ASSERT_EQ(seen.size(), 2u);
  // Measured from the last frame's position: (100, 200) to (70, 210) is (-30, 10), and half of
  // that is the scaled delta.
  EXPECT_EQ(seen[1].screenDelta, (Vec2{-30, 10}));
  EXPECT_EQ(seen[1].scaledDelta, (Vec2{-15, 5}));

  rt.RunFrames(1);  // held still
  // A finger that is down but not moving still gives one update a frame, here with a zero delta.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[2].screenDelta, Vec2{});

  rt.input().PointerMove({60, 210});
  // The move and the lift fall in the same frame, so a single update must carry both the delta and
  // the up flag.
  rt.input().PointerUp({60, 210});
  rt.RunFrames(1);
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_TRUE(seen[3].up);
  EXPECT_EQ(seen[3].screenDelta, (Vec2{-10, 0}));  // the last stroke before lifting counts

  rt.RunFrames(3);
  EXPECT_EQ(seen.size(), 4u);
}

TEST_F(GestureTest, SettingsAndDisablingFilterUpdates) {
  events->ignoreStationary = true;
  rt.input().PointerDown({100, 100});
  rt.RunFrames(2);
  // The press itself has a zero delta, so it counts as stationary and is filtered out along with
  // the held frame.
  EXPECT_TRUE(seen.empty());
  rt.input().PointerMove({110, 100});
  rt.RunFrames(1);
  EXPECT_EQ(seen.size(), 1u);

  events->SetEnabled(false);
  rt.input().PointerMove({130, 100});
  rt.RunFrames(1);
  // The return value is the number of listeners reached, so a disabled component must not be
  // counted.
  EXPECT_EQ(GestureSystem::Current().InjectFingerUpdate({-15, 0}), 0);  // nothing listening
  EXPECT_EQ(seen.size(), 1u);
}

TEST_F(GestureTest, InjectedUpdatesReachEveryEnabledListenerAtOnce) {
  std::vector<float> second;
  auto* other = rt.ActiveScene()->CreateObject("other")->AddComponent<FingerUpdateEvents>();
  other->AddHandler([&](const Finger& f) { second.push_back(f.scaledDelta.x); });
  // No frame is run: both handlers have been called by the time this returns.
  EXPECT_EQ(GestureSystem::Current().InjectFingerUpdate({-15, 2}), 2);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(seen[0].injected);
  EXPECT_EQ(seen[0].scaledDelta, (Vec2{-15, 2}));
  // The injected value is the scaled delta, so the pixel delta is worked out backwards: -15 * 1920
  // / 960 = -30.
  EXPECT_EQ(seen[0].screenDelta, (Vec2{-30, 4}));  // back in pixels of this 1920-high screen
  EXPECT_EQ(second, std::vector<float>{-15});

  rt.Destroy(&other->gameObject());
  // The frame lets the destruction finish; after it, the next injection must reach the first
  // listener alone.
  rt.RunFrames(1);
  GestureSystem::Current().InjectFingerUpdate({1, 0});
  EXPECT_EQ(second.size(), 1u);
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(GestureTest, ACopiedObjectDoesNotInheritTheHandlers) {
  // Set before copying, so the check on the copy shows that settings are carried over while
  // handlers are not.
  events->ignoreDown = true;
  SceneObject* copy = rt.Instantiate(events->gameObject());
  auto* copied = copy->GetComponent<FingerUpdateEvents>();
  ASSERT_NE(copied, nullptr);
  EXPECT_TRUE(copied->ignoreDown);
  GestureSystem::Current().InjectFingerUpdate({3, 0});
  EXPECT_EQ(seen.size(), 1u);  // the original's handler, once
}

}  // namespace
}  // namespace ds
