/*
 * Runs short command scripts against a headless host and checks the exit code, the printed JSON
 * lines, the error text and the effect on the game. Scripts go through the fixture's Run, which
 * sends results to one stream and errors to another. The host lives for the whole test, so a scene
 * loaded by one script is still there for the next, and C++ code between scripts can add listeners
 * or call services directly.
 */
#include "platform/headless/script_runner.h"

#include <gtest/gtest.h>

#include <sstream>

#include "content/scene_list.h"
#include "platform/gesture.h"
#include "platform/haptics.h"
#include "platform/headless/headless_host.h"
#include "platform/player_services.h"
#include "platform/scene_object.h"
#include "platform/service.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "services/tuning_readout.h"

namespace ds {
namespace {

// Remembers what the pointer did on each frame.
class PointerProbe : public Component {
 public:
  // Counters rather than flags, so a press or release seen on two frames would show up as a wrong
  // number.
  int downs = 0, ups = 0;
  // Written only on a press, so later moves leave it at the spot where the pointer went down.
  Vec2 lastDown;
  void Update() override {
    if (GameInput().GetPointerDown()) {
      ++downs;
      lastDown = GameInput().pointerPosition();
    }
    if (GameInput().GetPointerUp()) ++ups;
  }
};

// Gives each test its own in-memory player services and seeded host. Members are built in the
// order declared, so the services exist before the host and are destroyed after it; ProvideAll
// runs in the body, once both are built.
class ScriptRunnerTest : public ::testing::Test {
 protected:
  ScriptRunnerTest() : host(HeadlessOptions{7, DefaultHeadlessClockStart()}) {
    services->ProvideAll();
    RegisterGameScenes(host.runtime());
    host.runtime().RegisterScene({"Probe", -1, [](Scene& scene) {
                                    SceneObject* canvas = scene.CreateObject("Canvas");
                                    canvas->AddComponent<Canvas>();
                                    SceneObject* button = canvas->CreateChild("PlayButton");
                                    auto* rect = button->AddComponent<RectTransform>();
                                    // With both anchors at the corner (0, 0), the anchored
                                    // position is measured from there, so the button's centre is
                                    // at (120, 300), the point a tap on it must hit.
                                    rect->anchorMin = rect->anchorMax = {0, 0};
                                    rect->sizeDelta = {40, 40};
                                    rect->SetAnchoredPosition({120, 300});  // centre pivot
                                    button->AddComponent<PointerProbe>();
                                    SceneObject* hidden = canvas->CreateChild("Hidden");
                                    hidden->AddComponent<RectTransform>();
                                    // An inactive object that can be found by name but not tapped.
                                    hidden->SetActive(false);
                                  }});
  }

  // Clears both streams first, so assertions see the output of the latest script only. The runner
  // is new on each call, while the host and its loaded scene carry over. The name test.script is
  // what error messages put before the line number.
  int Run(std::string_view text) {
    out.str("");
    err.str("");
    ScriptEnvironment env = host.ScriptEnvironmentFor();
    // Fills in the reader that print tuning uses, on top of what the host supplies.
    env.readTuning = &ReadTuningForScript;
    return ScriptRunner(env, out, err).RunText(text, "test.script");
  }

  // Splits the printed output at line ends, giving one JSON object per entry for the scripts used
  // here.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  std::unique_ptr<PlayerServices> services = PlayerServices::InMemory();
  HeadlessHost host;
  std::ostringstream out, err;
};

TEST_F(ScriptRunnerTest, BadLinesStopTheScriptWithExitTwoNamingTheLine) {
  // Pairs a bad line with a fragment of the message it must give. The cases cover unknown words,
  // missing arguments, wrong types and values out of range: 99999999999, for instance, is a whole
  // number but above the 32-bit limit of 2147483647.
  const std::pair<const char*, const char*> cases[] = {
      {"dance", "unknown command 'dance'"},
      {"step", "usage: step N"},
      {"step many", "must be a whole number"},
      {"step -3", "between 0 and"},
      {"wait soon", "must be a number"},
      {"clock 30", "+MINUTES or -MINUTES"},
      {"clock set yesterday", "clock set needs a date"},
      {"load Moon", "no scene named 'Moon'"},
      {"store set Key bool 1", "int, float or text"},
      {"store set Key int 1.5", "whole number"},
      {"store set Key int 99999999999", "32-bit"},
      {"store wipe", "unknown store command"},
      {"ad ready maybe", "true or false"},
      {"ad result won", "finished, skipped or failed"},
      {"print tuning no_such_key", "no tuning accessor"},
      {"print @Nobody", "no object named 'Nobody'"},
      {"print everything", "unknown print target"},
      {"tap PlayButton", "expected @NAME"},
      {"finger 1", "usage: finger DX DY"},
  };
  for (auto [command, message] : cases) {
    std::string script = std::string("# a comment\n\nframes 1\n") + command + "\nprint scene\n";
    EXPECT_EQ(Run(script), ScriptRunner::kExitScriptError) << command;
    EXPECT_NE(err.str().find("test.script:4: "), std::string::npos) << command << " -> " << err.str();
    EXPECT_NE(err.str().find(message), std::string::npos) << command << " -> " << err.str();
    EXPECT_EQ(out.str(), "") << "nothing after the bad line runs: " << command;
  }
}

TEST_F(ScriptRunnerTest, StoreCommandsWriteThroughToThePlayerStore) {
  // The script covers all three value types, a comment after a value, and a text value with a
  // space in it, which must be kept whole.
  ASSERT_EQ(Run("store set UserMoney int 250\n"
                "store set Volume float 0.5   # trailing comment\n"
                "store set Name text Deep Shaft\n"
                "print store\n"
                "store delete-all\n"
                "print store\n"),
            0)
      << err.str();
  // Reads the store itself after delete-all; 0 is the fallback passed in, so the key is really
  // gone and not just missing from the print.
  EXPECT_EQ(services->store().GetInt("UserMoney", 0), 0);
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  // The keys come out in name order, not in the order they were set: UserMoney was set first but
  // Name is printed first.
  EXPECT_EQ(lines[0],
            R"({"store":{"Name":{"type":"text","value":"Deep Shaft"},"UserMoney":{"type":"int","value":250},)"
            R"("Volume":{"type":"float","value":0.5}}})");
  EXPECT_EQ(lines[1], R"({"store":{}})");
}

TEST_F(ScriptRunnerTest, TuneChangesWhatTheFacadeAnswers) {
  // Prints the same key before tuning, after a valid value and after an unreadable one, so the
  // three answers run 1.0, 1.5 and back to 1.0.
  ASSERT_EQ(Run("print tuning maximum_drill_speed\n"
                "tune maximum_drill_speed 1.5\n"
                "print tuning maximum_drill_speed\n"
                "tune maximum_drill_speed abc\n"
                "print tuning maximum_drill_speed\n"
                "tune layer_hardness_list 5, 7, 9\n"
                "print tuning open_map_per_session\n"),
            0)
      << err.str();
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], R"({"tuning":"maximum_drill_speed","type":"float","value":1.0})");
  EXPECT_EQ(lines[1], R"({"tuning":"maximum_drill_speed","type":"float","value":1.5})");
  EXPECT_EQ(lines[2], R"({"tuning":"maximum_drill_speed","type":"float","value":1.0})") << "unparsable: default";
  EXPECT_EQ(lines[3], R"({"tuning":"open_map_per_session","type":"int","value":0})");
  // The value is everything after the key, so the list keeps its commas and spaces.
  EXPECT_EQ(services->remote().GetString("layer_hardness_list", ""), "5, 7, 9");
}

TEST_F(ScriptRunnerTest, ClockMovesOnlyWhenTheScriptMovesIt) {
  ASSERT_EQ(Run("print clock\nwait 5\nprint clock\nclock +90\nprint clock\nclock -1.5\nprint clock\n"
                "clock set 2026-03-01 08:00:00\nprint clock\n"),
            0)
      << err.str();
  // Waiting 5 s of game time leaves the wall clock at 12:00:00. The shifts are in minutes and may
  // be fractions: +90 gives 13:30:00, and -1.5 takes off 90 s to give 13:28:30.
  EXPECT_EQ(Lines(), (std::vector<std::string>{
                         R"({"clock":"2026-01-01 12:00:00"})", R"({"clock":"2026-01-01 12:00:00"})",
                         R"({"clock":"2026-01-01 13:30:00"})", R"({"clock":"2026-01-01 13:28:30"})",
                         R"({"clock":"2026-03-01 08:00:00"})"}));
}

TEST_F(ScriptRunnerTest, TapPressesAndReleasesOverANamedObject) {
  ASSERT_EQ(Run("load Probe\ntap @PlayButton\n"), 0) << err.str();
  auto* probe = host.runtime().FindObjectOfType<PointerProbe>();
  ASSERT_NE(probe, nullptr);
  // The script has no frames command, so tap must itself run the frames in which the press and the
  // release are seen.
  EXPECT_EQ(probe->downs, 1);
  EXPECT_EQ(probe->ups, 1);
  EXPECT_FLOAT_EQ(probe->lastDown.x, 120);
  EXPECT_FLOAT_EQ(probe->lastDown.y, 300);

  // No load here: the probe from the first script is still alive and its counts go on from 1 to 2.
  // The frame between press and move lets the probe see the pointer at (10, 20) before it goes to
  // (30, 40).
  ASSERT_EQ(Run("press 10 20\nframes 1\nmove 30 40\nrelease\nframes 1\n"), 0) << err.str();
  EXPECT_EQ(probe->downs, 2);
  EXPECT_EQ(probe->ups, 2);
  EXPECT_FLOAT_EQ(probe->lastDown.x, 10);
  EXPECT_FLOAT_EQ(probe->lastDown.y, 20);

  // The object exists, so the failure is about its place on the screen and not about its name.
  EXPECT_EQ(Run("tap @Hidden\n"), ScriptRunner::kExitScriptError);
  EXPECT_NE(err.str().find("not on the screen"), std::string::npos) << err.str();
}

TEST_F(ScriptRunnerTest, FingerUpdatesReachGestureListenersWithTheScaledDelta) {
  ASSERT_EQ(Run("load Probe\n"), 0);
  // The listener can be added only after the load, because the button does not exist before it.
  // The next script must not load again, or this component would go with the old scene.
  auto* events = host.runtime().Find("PlayButton")->AddComponent<FingerUpdateEvents>();
  std::vector<Vec2> deltas;
  events->AddHandler([&](const Finger& f) { deltas.push_back(f.scaledDelta); });
  // The numbers arrive as the scaled delta unchanged, fractions and signs included, and no press
  // is needed first.
  ASSERT_EQ(Run("finger 3 -12.5\nfinger 0 4\n"), 0) << err.str();
  ASSERT_EQ(deltas.size(), 2u);
  EXPECT_FLOAT_EQ(deltas[0].x, 3);
  EXPECT_FLOAT_EQ(deltas[0].y, -12.5f);
  EXPECT_FLOAT_EQ(deltas[1].y, 4);
}

TEST_F(ScriptRunnerTest, HapticsArePrintedFromThisHostsRecorder) {
  // Plays through the service lookup, as game code would, and reads the count back through the
  // script, so both must reach the same recorder.
  Service<HapticsBackend>::Get().Play(HapticPattern::Success);
  Service<HapticsBackend>::Get().Play(HapticPattern::Success);
  ASSERT_EQ(Run("print haptics\n"), 0) << err.str();
  EXPECT_EQ(out.str(), R"({"haptics":{"total":2,"LightImpact":0,"MediumImpact":0,"Success":2,"Warning":0,"Failure":0}})"
                       "\n");
}

TEST_F(ScriptRunnerTest, SoundGoesToThisHostsRecorder) {
  // The frames give the scene time to start its music before the sound state is printed.
  ASSERT_EQ(Run("load Map1\nframes 2\nprint audio\n"), 0) << err.str();
  EXPECT_NE(out.str().find(R"("playing":["music"])"), std::string::npos) << out.str();
  EXPECT_GE(host.audio().PlayCount("music"), 1);
}

TEST_F(ScriptRunnerTest, StepAndWaitRunGameTime) {
  ASSERT_EQ(Run("load Probe\nstep 50\nprint scene\nwait 2\nprint scene\n"), 0) << err.str();
  EXPECT_EQ(host.runtime().time().fixedStepCount, 150u);  // 50 steps + 2 s of 0.02 s steps
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  // Fixed steps move game time as well: 50 steps of 0.02 s make 1.0 s, and the wait brings it to
  // 3.0 s.
  EXPECT_NE(lines[0].find(R"("time":1.0)"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find(R"("time":3.0)"), std::string::npos) << lines[1];
}

TEST_F(ScriptRunnerTest, ScriptedRewardedVideoReportsTheScriptedResultNextFrame) {
  std::vector<RewardedAdResult> results;
  AdService& ads = Service<AdService>::Get();
  ads.SetRewardedResultHandler([&](RewardedAdResult r) { results.push_back(r); });
  // The result is chosen before the video is shown, and the host's advert service then answers
  // with it.
  ASSERT_EQ(Run("ad result skipped\n"), 0);
  ads.ShowRewarded();
  EXPECT_TRUE(results.empty()) << "never inside the call";
  // The frame comes before the ready switch, so the waiting result is delivered while videos are
  // still available.
  ASSERT_EQ(Run("frames 1\nad ready false\nprint ads\n"), 0);
  EXPECT_EQ(results, std::vector<RewardedAdResult>{RewardedAdResult::Skipped});
  EXPECT_FALSE(ads.IsRewardedReady());
  ads.ShowRewarded();  // not ready: nothing shown, nothing reported
  host.RunFrames(2);
  EXPECT_EQ(results.size(), 1u);
  EXPECT_NE(out.str().find(R"("rewardedShown":1)"), std::string::npos) << out.str();
}

TEST_F(ScriptRunnerTest, ScriptedAdvertNotificationsArriveOnTheNextFrame) {
  std::vector<std::string> heard;
  AdNotifications notifications;
  notifications.initialized = [&](std::string_view unit) { heard.push_back("initialized " + std::string(unit)); };
  notifications.interstitialShown = [&](std::string_view unit) { heard.push_back("interstitial " + std::string(unit)); };
  AdService& ads = Service<AdService>::Get();
  // Init and ShowInterstitial both queue their notifications, which then arrive in call order in a
  // single frame. The initialized one carries b1, the second of the three ids given.
  ads.Init({{"r1"}, {"b1"}, {"i1"}}, notifications);
  ads.ShowInterstitial();
  EXPECT_TRUE(heard.empty());
  host.RunFrames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"initialized b1", "interstitial i1"}));
  // Interstitial and rewarded readiness are separate switches, so turning one off must leave the
  // other on.
  ASSERT_EQ(Run("ad interstitial-ready false\n"), 0);
  EXPECT_FALSE(ads.IsInterstitialReady());
  EXPECT_TRUE(ads.IsRewardedReady());
  ads.ShowInterstitial();
  host.RunFrames(1);
  EXPECT_EQ(heard.size(), 2u) << "an interstitial that is not ready is not shown";
  EXPECT_EQ(host.ads().counts().interstitialsShown, 1);
}

TEST_F(ScriptRunnerTest, PrintObjectShowsItsComponentsFields) {
  ASSERT_EQ(Run("load Map1\nprint @GameServices\n"), 0) << err.str();
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(R"("object":"GameServices")"), std::string::npos);
  // The expected text stops after the first field, so the component may print more fields without
  // breaking the match.
  EXPECT_NE(lines[0].find(R"("type":"SceneDataManager","enabled":true,"fields":{"CurrentSceneName":"Map1")"),
            std::string::npos)
      << lines[0];
}

TEST_F(ScriptRunnerTest, ScreenshotOnTheHeadlessHostSaysWhyNothingWasWritten) {
  // Writing no picture is not a script error: the exit code stays 0, the output says written is
  // false and the reason goes to the error stream.
  ASSERT_EQ(Run("screenshot /tmp/deepshaft-never.png\n"), 0);
  EXPECT_NE(out.str().find(R"("written":false)"), std::string::npos);
  EXPECT_NE(err.str().find("headless host draws nothing"), std::string::npos);
}

TEST(HeadlessClockText, ParsesRealDatesOnly) {
  EXPECT_EQ(FormatClockText(*ParseClockText("2026-01-01 12:00:00")), "2026-01-01 12:00:00");
  // The T separator is accepted on input and comes back as a space. The date is a real leap day,
  // so February 29 must pass in 2024.
  EXPECT_EQ(FormatClockText(*ParseClockText("2024-02-29T23:59:59")), "2024-02-29 23:59:59");
  // Covers a day that February never has, month 13, hour 24, text after a valid time, a date with
  // no time, and text that is no date.
  for (const char* bad : {"", "2026-02-30 10:00:00", "2026-13-01 10:00:00", "2026-01-01 24:00:00",
                          "2026-01-01 12:00:00 extra", "2026-01-01", "noon"})
    EXPECT_FALSE(ParseClockText(bad)) << bad;
}

}  // namespace
}  // namespace ds
