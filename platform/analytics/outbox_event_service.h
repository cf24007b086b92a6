// Our event service: every report goes into a durable outbox (table `event_outbox` of the
// save file) and out as a JSON line on the debug log. Nothing is lost when the game is
// killed: each record is committed before the call returns.
//
// Uploading the outbox to the publisher's collector is a later piece of work; until then
// records stay in the table, where scripts and QA read them.
//
//   CREATE TABLE event_outbox(id INTEGER PRIMARY KEY AUTOINCREMENT, kind TEXT NOT NULL,
//     name TEXT NOT NULL, level INTEGER NOT NULL, params TEXT NOT NULL, logged_at TEXT NOT NULL)
// params is a JSON object in setting order.
#pragma once

#include <memory>

#include "platform/analytics/event_service.h"

namespace ds {

class SaveDatabase;

class OutboxEventService final : public EventService {
 public:
  // Without a database the outbox lives in memory.
  explicit OutboxEventService(std::shared_ptr<SaveDatabase> db = nullptr);
  ~OutboxEventService() override;

  void LogEvent(std::string_view name, int32_t level, const EventParams* params = nullptr) override;
  void LevelStarted(int32_t level) override;
  void LevelCompleted(int32_t level) override;
  void LogTransaction(const CurrencyTransaction& transaction) override;
  std::vector<EventRecord> Outbox() const override;

 private:
  void Append(EventRecord record);

  std::shared_ptr<SaveDatabase> db_;
  std::vector<EventRecord> memory_;  // used when there is no database
  int64_t next_memory_id_ = 1;
};

}  // namespace ds
