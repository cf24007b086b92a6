// The publisher's event service, as the game sees it: named events with the current
// level and an optional bag of parameters, level started/completed reports and in-game
// currency transactions. What happens after the call (queuing, upload) is the service's.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ds {

// A bag of named integer or text values, kept in the order they were set.
class EventParams {
 public:
  struct Param {
    std::string key;
    std::variant<int64_t, std::string> value;
    bool operator==(const Param&) const = default;
  };

  EventParams& Set(std::string_view key, int32_t value);
  EventParams& Set(std::string_view key, std::string_view value);
  EventParams& Set(std::string_view key, const char* value) { return Set(key, std::string_view(value)); }

  const std::vector<Param>& items() const { return items_; }
  bool empty() const { return items_.empty(); }
  // nullptr when the key was never set
  const Param* Find(std::string_view key) const;

 private:
  std::vector<Param> items_;
};

struct CurrencyTransaction {
  std::string kind = "coin";
  int32_t level = 1;
  int64_t amount = 0;
  int64_t finalAmount = 0;
  std::string source;
};

// One entry of the event outbox, the same shape for every kind of report.
struct EventRecord {
  enum class Kind { Event, LevelStarted, LevelCompleted, Transaction };
  int64_t id = 0;  // order of logging, from 1
  Kind kind = Kind::Event;
  std::string name;  // the event name; "level_started"/"level_completed"; the transaction kind
  int32_t level = 0;
  // Transactions: "amount", "final_amount" (integers) and "source" (text).
  std::vector<EventParams::Param> params;
  std::string loggedAt;  // local date and time of logging

  static std::string_view KindName(Kind kind);
  // One line of JSON: {"id":1,"kind":"event","name":"dig_started","level":1,"params":{"Session":0}}
  std::string ToJson() const;
};

class EventService {
 public:
  virtual ~EventService() = default;
  virtual void LogEvent(std::string_view name, int32_t level, const EventParams* params = nullptr) = 0;
  virtual void LevelStarted(int32_t level) = 0;
  virtual void LevelCompleted(int32_t level) = 0;
  virtual void LogTransaction(const CurrencyTransaction& transaction) = 0;

  // Everything logged and not yet uploaded, oldest first (scripts' `print events`, QA).
  virtual std::vector<EventRecord> Outbox() const = 0;

  static EventService& Fallback();  // keeps the records in memory
};

}  // namespace ds
