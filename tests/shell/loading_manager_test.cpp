/*
 * Runs the real loading scene frame by frame, from its dots to the scene it opens. The fixture
 * provides in-memory services, registers the game's scenes and applies the load of scene 0, so
 * each test starts with no frames run. Tests then lengthen the load or change a remote value
 * before advancing the frames, and read the active scene's name or the dots' text.
 */
#include "shell/loading_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "content/scene_list.h"
#include "platform/player_services.h"
#include "platform/runtime.h"
#include "platform/scene_object.h"
#include "shell/loading_dots.h"

namespace ds {
namespace {

// Repeats the first step at the end, so the successor of entry 0, 1 or 2 is simply the next entry,
// with no wrap-around.
const std::string kCycle[] = {".", "..", "...", "."};

class LoadingSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    services->ProvideAll();
    RegisterGameScenes(runtime);
    runtime.LoadScene(0);
    runtime.ApplyPendingLoad();
  }
  LoadingManager* Manager() const { return runtime.FindObjectOfType<LoadingManager>(); }
  std::string SceneName() const { return runtime.ActiveScene()->name(); }

  std::unique_ptr<PlayerServices> services = PlayerServices::InMemory();
  Runtime runtime;
};

TEST(LoadingDots, CycleThroughOneTwoThreeDots) {
  EXPECT_EQ(LoadingDotsText(0), ".");
  EXPECT_EQ(LoadingDotsText(1), "..");
  EXPECT_EQ(LoadingDotsText(2), "...");
  EXPECT_EQ(LoadingDotsText(3), ".");
  // 3001 leaves a remainder of 1 when divided by 3, hence two dots.
  EXPECT_EQ(LoadingDotsText(3001), "..");
}

TEST_F(LoadingSceneTest, BuildIndexZeroIsTheLoadingScene) {
  EXPECT_EQ(SceneName(), "Loading");
  EXPECT_NE(Manager(), nullptr);
}

TEST_F(LoadingSceneTest, DotsChangeOnEveryFrameOfTheLoad) {
  // Far longer than the 80 frames run below, so the scene and its manager stay alive throughout.
  runtime.SetAsyncLoadFrames(1000);
  std::vector<std::string> shown;  // the text after each frame
  for (int frame = 0; frame < 80; ++frame) {
    runtime.RunFrames(1);
    ASSERT_NE(Manager(), nullptr);
    shown.push_back(Manager()->txtLoadingTextDots->text);
  }
  // Still for the first second, then one step per frame: ".", "..", "...", "." ...
  for (int frame = 0; frame < 55; ++frame) EXPECT_EQ(shown[frame], ".") << frame;
  // Starts past the still period, whose repeated single dots would not count as a cycle.
  auto start = std::search(shown.begin() + 55, shown.end(), std::begin(kCycle), std::end(kCycle));
  ASSERT_NE(start, shown.end()) << "no frame-by-frame cycle of dots";
  for (auto it = start; it + 1 != shown.end(); ++it) {
    size_t at = static_cast<size_t>(std::find(std::begin(kCycle), std::begin(kCycle) + 3, *it) - std::begin(kCycle));
    ASSERT_LT(at, 3u);
    EXPECT_EQ(*(it + 1), kCycle[at + 1]) << "frame " << (it - shown.begin());
  }
}

TEST_F(LoadingSceneTest, OpensTheRefineryAreaAfterOneSecondByDefault) {
  runtime.RunFrames(55);  // 0.92 s: still waiting
  EXPECT_EQ(SceneName(), "Loading");
  runtime.RunFrames(10);
  EXPECT_EQ(SceneName(), "RefineryArea");
}

TEST_F(LoadingSceneTest, OpensTheMainScreenWhenTheRefineryAreaIsSwitchedOff) {
  // Set after the scene is loaded but before its one-second wait ends, so the choice of target
  // must be made late enough to see it.
  services->remote().SetValue("is_refinery_area_active", "false");
  runtime.RunFrames(65);
  EXPECT_EQ(SceneName(), "MainScreen");
}

TEST_F(LoadingSceneTest, AnUnfinishedLoadKeepsTheDotsGoing) {
  runtime.SetAsyncLoadFrames(1000);
  runtime.RunFrames(200);
  EXPECT_EQ(SceneName(), "Loading");
  std::string before = Manager()->txtLoadingTextDots->text;
  runtime.RunFrames(1);
  EXPECT_NE(Manager()->txtLoadingTextDots->text, before);
}

}  // namespace
}  // namespace ds
