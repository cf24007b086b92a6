// The analytics reports as the dashboards expect them, and the outbox that keeps them.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/analytics/analytics_service.h"
#include "platform/analytics/attribution_service.h"
#include "platform/analytics/outbox_event_service.h"
#include "platform/analytics/social_sdk.h"
#include "platform/log.h"
#include "platform/player_services.h"
#include "platform/runtime.h"
#include "platform/scene.h"
#include "platform/service.h"
#include "platform/store/memory_store.h"
#include "services/analytics_starter.h"
#include "services/attribution_events.h"
#include "services/game_events.h"
#include "services/social_sdk_activator.h"
#include "services/tamber_events_key_holder.h"
#include "services/tamber_game_manager.h"
#include "tests/store/save_file_fixture.h"

namespace {

using Param = ds::EventParams::Param;
using Kind = ds::EventRecord::Kind;

class AnalyticsEvents : public ::testing::Test {
 protected:
  ds::MemoryStore store_;
  ds::OutboxEventService events_;
  // Declared after the objects they point to, so these are destroyed first and do not outlast
  // them.
  ds::ScopedService<ds::KeyValueStore> provide_store_{&store_};
  ds::ScopedService<ds::EventService> provide_events_{&events_};
  const TamberGameManager& manager_ = TamberGameManager::Tuning();

  // An empty outbox fails the test but still yields a blank record, because back() on an empty
  // list is undefined.
  ds::EventRecord Last() const {
    auto all = events_.Outbox();
    EXPECT_FALSE(all.empty());
    return all.empty() ? ds::EventRecord{} : all.back();
  }
};

TEST_F(AnalyticsEvents, DigStartedCarriesTheSessionCountAndTheCurrentLevel) {
  manager_.DigStartedEvent();
  ds::EventRecord fresh = Last();
  EXPECT_EQ(fresh.name, "dig_started");
  EXPECT_EQ(fresh.level, 1) << "a fresh player is on level 1";
  // With nothing stored, the session count is 0 and the level is 1. The level travels in the
  // record's own field, not among the parameters.
  EXPECT_EQ(fresh.params, (std::vector<Param>{{"Session", int64_t{0}}}));

  store_.SetInt("LastPlayedLevelNo", 4);
  store_.SetInt("session_count", 9);
  manager_.DigStartedEvent();
  EXPECT_EQ(Last().level, 4);
  EXPECT_EQ(Last().params, (std::vector<Param>{{"Session", int64_t{9}}}));
}

TEST_F(AnalyticsEvents, DigFailedReportsFeetReasonAndSessionInThatOrder) {
  store_.SetInt("session_count", 3);
  struct Case {
    EndReason reason;
    float depth;
    int64_t feet;
    const char* fail_reason;
  };
  // Feet are the depth times 100 with the fraction cut off towards zero: 0.999 gives 99 and -0.015
  // gives -1, not -2. A huge depth stops at INT32_MAX. LevelClear is reported as out_of_fuel too.
  for (Case c : {Case{EndReason::Overheat, 1.25f, 125, "overheated"}, Case{EndReason::OutOfFuel, 0.999f, 99, "out_of_fuel"},
                 Case{EndReason::LevelClear, 0.0f, 0, "out_of_fuel"}, Case{EndReason::Overheat, -0.015f, -1, "overheated"},
                 Case{EndReason::Overheat, 1e30f, INT32_MAX, "overheated"}}) {
    manager_.DigFailedEvent(c.reason, c.depth);
    ds::EventRecord r = Last();
    EXPECT_EQ(r.name, "dig_failed");
    // Compared as a list, so the order of the parameters counts as well as their values.
    EXPECT_EQ(r.params, (std::vector<Param>{{"feet", c.feet}, {"fail_reason", std::string(c.fail_reason)}, {"Session", int64_t{3}}}))
        << "depth " << c.depth;
  }
}

TEST_F(AnalyticsEvents, OilReachedAndLevelCompleted) {
  store_.SetInt("LastPlayedLevelNo", 6);
  manager_.OilReachedEvent();
  EXPECT_EQ(Last().kind, Kind::Event);
  EXPECT_EQ(Last().name, "oil_reached");
  EXPECT_TRUE(Last().params.empty());
  manager_.LevelCompleted();
  // A completed level has a record kind of its own and is not a named event like oil_reached.
  EXPECT_EQ(Last().kind, Kind::LevelCompleted);
  EXPECT_EQ(Last().level, 6);
  EXPECT_TRUE(Last().params.empty());
}

TEST_F(AnalyticsEvents, CurrencyTransactionsRoundHalvesToEven) {
  struct Case {
    float amount, final_amount;
    MoneySource source;
    int64_t amount_reported, final_reported;
    const char* source_name;
  };
  // 2.5 goes to 2 and 3.5 to 4, the even neighbours, and -2.5 to -2. Values off the half go to the
  // nearest whole number, so 2.6 is 3 and 7.49 is 7.
  for (Case c : {Case{-150, 0, MoneySource::SpendForDrill, -150, 0, "SpendForDrill"},
                 Case{2.5f, 102.5f, MoneySource::EarnFromPlay, 2, 102, "EarnFromPlay"},
                 Case{3.5f, 103.5f, MoneySource::MapEarning, 4, 104, "MapEarning"},
                 Case{-2.5f, 0.4f, MoneySource::WorldMapAreaUnlocked, -2, 0, "WorldMapAreaUnlocked"},
                 Case{2.6f, 7.49f, MoneySource::OilPumpMechanicEarning, 3, 7, "OilPumpMechanicEarning"}}) {
    manager_.LogInGameCurrencyTransaction(c.amount, c.final_amount, c.source);
    ds::EventRecord r = Last();
    EXPECT_EQ(r.kind, Kind::Transaction);
    EXPECT_EQ(r.name, "coin");
    EXPECT_EQ(r.level, 1);
    EXPECT_EQ(r.params, (std::vector<Param>{{"amount", c.amount_reported},
                                            {"final_amount", c.final_reported},
                                            {"source", std::string(c.source_name)}}))
        << c.amount;
  }
}

TEST_F(AnalyticsEvents, OtherSendersLogWithTheCurrentLevel) {
  store_.SetInt("LastPlayedLevelNo", 2);
  store_.SetInt("session_count", 5);
  ds::EventParams p;
  // Parameters keep the order of the Set calls and their types: the count stays an integer and "5"
  // stays text.
  p.Set("session_count", game_events::SessionCount()).Set("user_rateus_result", "Rated").Set("star_point", "5");
  game_events::Log(TamberEventsKeyHolder::user_rateus_reaction, p);
  ds::EventRecord r = Last();
  EXPECT_EQ(r.name, "user_rateus_reaction");
  EXPECT_EQ(r.level, 2);
  EXPECT_EQ(r.params, (std::vector<Param>{{"session_count", int64_t{5}}, {"user_rateus_result", std::string("Rated")},
                                          {"star_point", std::string("5")}}));
  game_events::LevelStarted();
  EXPECT_EQ(Last().kind, Kind::LevelStarted);
  EXPECT_EQ(Last().level, 2);
  // Position 0 means the line starts with this text; the id after it is left open.
  EXPECT_EQ(Last().ToJson().find(R"({"analytics":"level_started","id":)"), 0u);
}

TEST_F(AnalyticsEvents, EachReportIsAJsonLineOnTheDebugLog) {
  std::vector<std::string> lines;
  int sink = ds::log::AddSink([&](ds::log::Level, std::string_view m) { lines.emplace_back(m); });
  store_.SetInt("session_count", 2);
  manager_.DigFailedEvent(EndReason::Overheat, 1.25f);
  // The sink writes to lines by reference, so it must be gone before that vector is.
  ds::log::RemoveSink(sink);
  ASSERT_EQ(lines.size(), 1u);
  // Compares the beginning only, up to the time stamp, which differs from run to run. The id is 1
  // because this is the first report of a new outbox.
  EXPECT_EQ(lines[0].find(R"({"analytics":"event","id":1,"name":"dig_failed","level":1,)"
                          R"("params":{"feet":125,"fail_reason":"overheated","Session":2},"logged_at":")"),
            0u)
      << lines[0];
}

TEST(AttributionMilestones, OnlyLevelsTenTwentyAndThirty) {
  ds::RecordingAttributionService attribution;
  ds::ScopedService<ds::AttributionService> provide{&attribution};
  // Includes the neighbours 9, 11 and 31 and the round numbers 25 and 40, so a rule such as
  // "multiples of ten" would fail here.
  for (int level : {9, 10, 11, 20, 25, 30, 31, 40}) AttributionEvents::SendMilestone(level);
  EXPECT_EQ(attribution.tracked(), (std::vector<std::string>{std::string(AttributionEvents::kMilestones[0].token),
                                                             std::string(AttributionEvents::kMilestones[1].token),
                                                             std::string(AttributionEvents::kMilestones[2].token)}));
  for (const auto& m : AttributionEvents::kMilestones) EXPECT_EQ(m.token.size(), 6u);
}

TEST(AttributionMilestones, TheDebugLogNeverShowsAToken) {
  ds::RecordingAttributionService attribution;
  ds::ScopedService<ds::AttributionService> provide{&attribution};
  std::vector<std::string> lines;
  int sink = ds::log::AddSink([&](ds::log::Level, std::string_view m) { lines.emplace_back(m); });
  for (const auto& m : AttributionEvents::kMilestones) AttributionEvents::SendMilestone(m.level);
  ds::log::RemoveSink(sink);
  // Shows that the three tokens really were sent; otherwise the search of the log below would
  // prove nothing.
  ASSERT_EQ(attribution.tracked().size(), 3u);
  for (const auto& m : AttributionEvents::kMilestones)
    for (const std::string& line : lines) EXPECT_EQ(line.find(m.token), std::string::npos) << line;
}

TEST(SdkStarters, AnalyticsStartsPerSceneAndSocialActivatesOnStartAndResume) {
  ds::RecordingAnalyticsService analytics;
  ds::RecordingSocialSdk social;
  ds::ScopedService<ds::AnalyticsService> provide_analytics{&analytics};
  ds::ScopedService<ds::SocialSdk> provide_social{&social};
  ds::Runtime runtime;
  // The first scene holds both starters, the next one only the analytics starter. A second social
  // start could therefore not come from the new scene.
  runtime.RegisterScene({"Entry", 0, [](ds::Scene& s) {
                           s.CreateObject("Analytics")->AddComponent<AnalyticsStarter>();
                           s.CreateObject("Social")->AddComponent<SocialSdkActivator>();
                         }});
  runtime.RegisterScene({"Next", 1, [](ds::Scene& s) { s.CreateObject("Analytics")->AddComponent<AnalyticsStarter>(); }});
  runtime.LoadScene("Entry");
  runtime.ApplyPendingLoad();
  runtime.RunFrames(1);
  EXPECT_EQ(analytics.initializeCount(), 1);
  EXPECT_EQ(social.initializeCount(), 1);
  EXPECT_EQ(social.activationCount(), 1) << "activation once initialisation completes";

  runtime.SendApplicationPause(true);
  // Coming back from a pause activates the social SDK again without initialising it again.
  runtime.SendApplicationPause(false);
  EXPECT_EQ(social.initializeCount(), 1);
  EXPECT_EQ(social.activationCount(), 2);

  runtime.LoadScene("Next");
  runtime.RunFrames(2);
  // The starter in the new scene initialises analytics a second time.
  EXPECT_EQ(analytics.initializeCount(), 2);
  ASSERT_NE(runtime.Find("Social"), nullptr) << "the activator survives scene loads";
}

using EventOutbox = SaveFileTest;

TEST_F(EventOutbox, NoReportIsLostWhenTheGameIsKilled) {
  // The parent does not open the file before the fork, so the two processes share no open store.
  const std::string path = PathOf("save.db");
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    auto services = ds::PlayerServices::Open(path);
    // Registers the opened services, so the manager calls below reach this store and its outbox.
    services->ProvideAll();
    services->store().SetInt("LastPlayedLevelNo", 3);
    TamberGameManager::Tuning().DigStartedEvent();
    TamberGameManager::Tuning().LogInGameCurrencyTransaction(-40, 60, MoneySource::SpendForFuel);
    TamberGameManager::Tuning().LevelCompleted();
    // SIGKILL cannot be caught, so no destructor or exit handler gets to write anything. What the
    // parent finds was saved during the calls themselves.
    kill(getpid(), SIGKILL);
    // Reached only if the kill fails. It keeps the child from returning into the test runner, and
    // the parent then fails on WIFSIGNALED.
    _exit(3);
  }
  int status = 0;
  // Waits until the child is gone before the file is opened again.
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status));

  auto services = ds::PlayerServices::Open(path);
  auto outbox = services->events().Outbox();
  ASSERT_EQ(outbox.size(), 3u);
  EXPECT_EQ(outbox[0].name, "dig_started");
  EXPECT_EQ(outbox[0].level, 3);
  EXPECT_EQ(outbox[0].params, (std::vector<Param>{{"Session", int64_t{0}}}));
  EXPECT_EQ(outbox[1].kind, Kind::Transaction);
  EXPECT_EQ(outbox[1].params, (std::vector<Param>{{"amount", int64_t{-40}}, {"final_amount", int64_t{60}},
                                                  {"source", std::string("SpendForFuel")}}));
  EXPECT_EQ(outbox[2].kind, Kind::LevelCompleted);
  // Ids rise in the order of the calls, so the order of the reports can be told from the ids
  // alone.
  EXPECT_LT(outbox[0].id, outbox[1].id);
  EXPECT_LT(outbox[1].id, outbox[2].id);
}

}  // namespace
