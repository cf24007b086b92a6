// A small world for economy and presentation tests: a runtime, an in-memory store and an
// event service that keeps every report as it was handed over.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/analytics/event_service.h"
#include "platform/haptics.h"
#include "platform/runtime.h"
#include "platform/scene.h"
#include "platform/service.h"
#include "platform/store/memory_store.h"

namespace economy_test {

// Stands in for the event service and keeps events and transactions in call order, so a test can
// match entry i with its i-th call. The level callbacks do nothing and the outbox is always empty.
class RecordingEvents final : public ds::EventService {
 public:
  struct Logged {
    std::string name;
    int32_t level;
    // False for a null params pointer and for an empty set alike.
    bool hasParams;
  };
  std::vector<Logged> events;
  std::vector<ds::CurrencyTransaction> transactions;

  void LogEvent(std::string_view name, int32_t level, const ds::EventParams* params) override {
    events.push_back({std::string(name), level, params != nullptr && !params->empty()});
  }
  void LevelStarted(int32_t) override {}
  void LevelCompleted(int32_t) override {}
  void LogTransaction(const ds::CurrencyTransaction& t) override { transactions.push_back(t); }
  std::vector<ds::EventRecord> Outbox() const override { return {}; }
};

class EconomyWorld : public ::testing::Test {
 protected:
  ds::SceneObject* Create(const char* name) { return rt.ActiveScene()->CreateObject(name); }

  ds::Runtime rt;
  ds::MemoryStore store;
  RecordingEvents events;
  ds::RecordingHaptics haptics;
  // Members are destroyed in reverse order of declaration, so these three go before the store,
  // events and haptics they point to. Keep them declared after those objects.
  ds::ScopedService<ds::KeyValueStore> provideStore{&store};
  ds::ScopedService<ds::EventService> provideEvents{&events};
  ds::ScopedService<ds::HapticsBackend> provideHaptics{&haptics};
};

}  // namespace economy_test
