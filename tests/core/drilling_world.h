// A runtime with the real drilling scene loaded, an in-memory store, tuning values and a
// recorder of analytics events, for scenario tests of the drilling session.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scene_builders.h"
#include "core/environment_manager.h"
#include "core/game_controller.h"
#include "core/obstacle_generator.h"
#include "platform/analytics/event_service.h"
#include "platform/random.h"
#include "platform/remote/map_remote_config.h"
#include "platform/runtime.h"
#include "platform/scene.h"
#include "platform/service.h"
#include "platform/store/memory_store.h"

namespace drilling_test {

class RecordingEvents final : public ds::EventService {
 public:
  std::vector<std::string> names;
  int levelsCompleted = 0;
  void LogEvent(std::string_view name, int32_t, const ds::EventParams*) override { names.emplace_back(name); }
  void LevelStarted(int32_t) override {}
  void LevelCompleted(int32_t) override { ++levelsCompleted; }
  void LogTransaction(const ds::CurrencyTransaction&) override {}
  std::vector<ds::EventRecord> Outbox() const override { return {}; }
  int Count(std::string_view name) const {
    int n = 0;
    for (const auto& e : names) n += e == name ? 1 : 0;
    return n;
  }
};

class DrillingWorld : public ::testing::Test {
 protected:
  void SetUp() override { ds::Random::Shared().Seed(7); }

  // Builds and opens the drilling scene with the store and tuning as set so far.
  GameController& Open() {
    rt.RegisterScene(ds::SceneDefinition{"GamePlay", 2, &ds::BuildGamePlayScene});
    rt.LoadScene("GamePlay");
    rt.ApplyPendingLoad();
    rt.StepFixed(2);  // Start, then the opening hands over to the run
    EXPECT_NE(GameController::Instance.Get(), nullptr);
    return *GameController::Instance;
  }

  // One fixed step with the lever held fully down (the released slider would write its
  // own value in the frame after, so the input is set again before every step).
  void DrillStep(GameController& gc, float input = 1) {
    gc.SetSliderValue(input);
    rt.StepFixed(1);
  }

  Environment& CurrentEnvironment() { return *EnvironmentManager::Instance->CurrentEnvironment; }

  ds::Runtime rt;
  ds::MemoryStore store;
  ds::MapRemoteConfig tuning;
  RecordingEvents events;
  ds::ScopedService<ds::KeyValueStore> provideStore{&store};
  ds::ScopedService<ds::RemoteConfig> provideTuning{&tuning};
  ds::ScopedService<ds::EventService> provideEvents{&events};
};

}  // namespace drilling_test
