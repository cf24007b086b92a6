/*
 * Turns each report into an EventRecord and stores it, in the save database if there is one and
 * otherwise in memory. The four public logging calls only fill in a record; Append stamps the
 * time, stores it, gives it an id and logs it. Outbox reads the table back into records, so the
 * text written for kinds and parameters must stay readable by the code that parses it here.
 */
#include "platform/analytics/outbox_event_service.h"

#include <fmt/format.h>

#include <ctime>
#include <nlohmann/json.hpp>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/service.h"
#include "platform/store/save_database.h"

namespace ds {
namespace {

std::string LocalMomentText() {
  LocalSeconds now = Service<LocalClock>::Get().Now();
  std::time_t t = static_cast<std::time_t>(now);
  std::tm tm{};
  gmtime_r(&t, &tm);  // local calendar seconds: read them back without a zone
  // tm_year counts from 1900 and tm_mon from 0, so month 0 prints as 01. The zero-padded fields
  // make the texts sort in time order.
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                     tm.tm_min, tm.tm_sec);
}

std::string ParamsJson(const std::vector<EventParams::Param>& params) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const auto& p : params) {
    if (const auto* n = std::get_if<int64_t>(&p.value))
      out[p.key] = *n;
    else
      out[p.key] = std::get<std::string>(p.value);
  }
  return out.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// The inverse of ParamsJson, keeping the stored order. Parsing runs with exceptions off: malformed
// text gives a discarded value, which is not an object, so the result is an empty list. Values
// that are neither integers nor strings are left out.
std::vector<EventParams::Param> ParamsFromJson(const std::string& text) {
  std::vector<EventParams::Param> out;
  auto doc = nlohmann::ordered_json::parse(text, nullptr, false);
  if (!doc.is_object()) return out;
  for (const auto& [key, value] : doc.items()) {
    if (value.is_number_integer())
      out.push_back({key, value.get<int64_t>()});
    else if (value.is_string())
      out.push_back({key, value.get<std::string>()});
  }
  return out;
}

}  // namespace

OutboxEventService::OutboxEventService(std::shared_ptr<SaveDatabase> db) : db_(std::move(db)) {}
OutboxEventService::~OutboxEventService() = default;

void OutboxEventService::LogEvent(std::string_view name, int32_t level, const EventParams* params) {
  EventRecord r;
  r.kind = EventRecord::Kind::Event;
  r.name = std::string(name);
  r.level = level;
  // Copied, so the caller's bag may go away after the call; a null bag leaves the list empty and
  // is stored as {}.
  if (params) r.params = params->items();
  Append(std::move(r));
}

void OutboxEventService::LevelStarted(int32_t level) {
  EventRecord r;
  r.kind = EventRecord::Kind::LevelStarted;
  r.name = "level_started";
  r.level = level;
  Append(std::move(r));
}

void OutboxEventService::LevelCompleted(int32_t level) {
  EventRecord r;
  r.kind = EventRecord::Kind::LevelCompleted;
  r.name = "level_completed";
  r.level = level;
  Append(std::move(r));
}

void OutboxEventService::LogTransaction(const CurrencyTransaction& t) {
  EventRecord r;
  r.kind = EventRecord::Kind::Transaction;
  r.name = t.kind;
  r.level = t.level;
  // These keys are the only place a transaction's amounts and source are kept, since the record
  // has no fields of its own for them.
  r.params = {{"amount", t.amount}, {"final_amount", t.finalAmount}, {"source", t.source}};
  Append(std::move(r));
}

void OutboxEventService::Append(EventRecord record) {
  record.loggedAt = LocalMomentText();
  if (db_) {
    SqlStatement insert(*db_, "INSERT INTO event_outbox(kind, name, level, params, logged_at) VALUES(?1, ?2, ?3, ?4, ?5)");
    // The text from ParamsJson is a temporary that lives until the end of this whole expression,
    // so it still exists when Run executes. Splitting the chain would end it earlier.
    bool ok = insert.Bind(1, EventRecord::KindName(record.kind))
                  .Bind(2, std::string_view(record.name))
                  .Bind(3, static_cast<int64_t>(record.level))
                  .Bind(4, std::string_view(ParamsJson(record.params)))
                  .Bind(5, std::string_view(record.loggedAt))
                  .Run();
    if (ok) {
      // Must follow the insert directly: another insert on the same connection would change the
      // answer.
      SqlStatement last(*db_, "SELECT last_insert_rowid()");
      if (last.NextRow()) record.id = last.ColumnInt(0);
    } else {
      log::Error("analytics: could not store \"{}\" in the outbox; keeping it in memory", record.name);
    }
    if (!ok) {
      // The first record that fails to store gets -1, the next -2, so they cannot clash with the
      // table's ids, which count up from 1.
      record.id = -next_memory_id_++;  // negative: not in the file
      memory_.push_back(record);
    }
  } else {
    record.id = next_memory_id_++;
    memory_.push_back(record);
  }
  log::Info("{}", record.ToJson());
}

std::vector<EventRecord> OutboxEventService::Outbox() const {
  std::vector<EventRecord> out;
  if (db_) {
    SqlStatement select(*db_, "SELECT id, kind, name, level, params, logged_at FROM event_outbox ORDER BY id");
    while (select.NextRow()) {
      EventRecord r;
      r.id = select.ColumnInt(0);
      std::string kind = select.ColumnText(1);
      // Matches the stored text against KindName, so both directions share one set of names.
      // Unknown text leaves the default kind, Event.
      for (auto k : {EventRecord::Kind::Event, EventRecord::Kind::LevelStarted, EventRecord::Kind::LevelCompleted,
                     EventRecord::Kind::Transaction})
        if (EventRecord::KindName(k) == kind) r.kind = k;
      r.name = select.ColumnText(2);
      r.level = static_cast<int32_t>(select.ColumnInt(3));
      r.params = ParamsFromJson(select.ColumnText(4));
      r.loggedAt = select.ColumnText(5);
      out.push_back(std::move(r));
    }
  }
  // Without a database this is the whole outbox; with one, memory_ holds only the records whose
  // insert failed.
  out.insert(out.end(), memory_.begin(), memory_.end());
  return out;
}

}  // namespace ds
