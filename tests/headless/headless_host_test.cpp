/*
 * Checks the host that runs the game without a window. Each test builds its own host from a seed
 * and a clock start, then drives the runtime through it. The host puts its services in place when
 * built and takes them away when destroyed, so the order of scopes matters here.
 */
#include "platform/headless/headless_host.h"

#include <gtest/gtest.h>

#include "platform/random.h"
#include "platform/scene_object.h"

namespace ds {
namespace {

class QuitAfterFrames : public Component {
 public:
  int framesLeft = 3;
  int frames = 0;
  void Update() override {
    ++frames;
    // With framesLeft at 3 the count reaches zero in the third Update, so the quit request comes
    // while frames is 3.
    if (--framesLeft == 0) Runtime::Current().RequestQuit();
  }
};

TEST(HeadlessHost, ProvidesItsServicesOnlyWhileItLives) {
  // The address is kept, not the time, so the last check proves the very same clock is back in
  // place.
  LocalClock* before = &Service<LocalClock>::Get();
  {
    HeadlessHost host({1, DefaultHeadlessClockStart()});
    EXPECT_EQ(&Service<LocalClock>::Get(), &host.clock());
    EXPECT_EQ(&Service<AdService>::Get(), static_cast<AdService*>(&host.ads()));
    EXPECT_EQ(Service<LocalClock>::Get().Now(), DefaultHeadlessClockStart());
  }
  EXPECT_EQ(&Service<LocalClock>::Get(), before);
  EXPECT_FALSE(Service<AdService>::IsProvided());
}

TEST(HeadlessHost, SeedMakesTheSharedRandomSourceRepeat) {
  float first, second;
  {
    HeadlessHost host({42, 0});
    first = Random::Shared().Value();
  }
  {
    HeadlessHost host({42, 0});
    second = Random::Shared().Value();
  }
  EXPECT_EQ(first, second);
}

TEST(HeadlessHost, RunsUntilTheGameQuits) {
  HeadlessHost host({1, 0});
  host.runtime().RegisterScene({"Quits", 0, [](Scene& s) { s.CreateObject("Q")->AddComponent<QuitAfterFrames>(); }});
  host.runtime().LoadScene(0);
  // LoadScene leaves the switch pending; applying it here creates the Q object before the run
  // starts.
  host.runtime().ApplyPendingLoad();
  host.RunUntilQuit();
  EXPECT_TRUE(host.QuitRequested());
  EXPECT_EQ(host.runtime().FindObjectOfType<QuitAfterFrames>()->frames, 3);
  host.RunFrames(10);  // a quitting game runs no further frames
  EXPECT_EQ(host.runtime().FindObjectOfType<QuitAfterFrames>()->frames, 3);
}

TEST(HeadlessHost, GameSecondsFollowTheTimeScale) {
  HeadlessHost host({1, 0});
  host.runtime().time().timeScale = 2;
  host.RunGameSeconds(1);
  EXPECT_NEAR(host.runtime().time().time, 1.0, 1e-6);
  // One game second at scale 2 takes 0.5 s of real time, which is 30 frames at 60 a second.
  EXPECT_EQ(host.runtime().time().frameCount, 30u);  // twice as fast: half the frames
  host.runtime().time().timeScale = 0;                // paused game time: real frames still run
  // With no game time passing, the 0.5 s is counted in real frames: 30 more on top of 30 makes 60,
  // and the call still ends.
  host.RunGameSeconds(0.5);
  EXPECT_EQ(host.runtime().time().frameCount, 60u);
}

}  // namespace
}  // namespace ds
