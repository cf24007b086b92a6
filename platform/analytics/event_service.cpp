/*
 * Fills parameter bags and turns event records into single JSON lines. Set appends in call order,
 * and ToJson writes the entries in that order. The default service made here gets no database, so
 * its records last no longer than the process.
 */
#include "platform/analytics/event_service.h"

#include <nlohmann/json.hpp>

#include "platform/analytics/outbox_event_service.h"
#include "platform/log.h"

namespace ds {

EventParams& EventParams::Set(std::string_view key, int32_t value) {
  if (Find(key)) log::Warn("analytics: parameter \"{}\" set twice in one bag; both are kept", key);
  items_.push_back({std::string(key), static_cast<int64_t>(value)});
  return *this;
}

EventParams& EventParams::Set(std::string_view key, std::string_view value) {
  if (Find(key)) log::Warn("analytics: parameter \"{}\" set twice in one bag; both are kept", key);
  items_.push_back({std::string(key), std::string(value)});
  return *this;
}

// A linear scan that gives the first match, so for a key set twice the earlier value is found. The
// pointer leads into items_, and a later Set may invalidate it.
const EventParams::Param* EventParams::Find(std::string_view key) const {
  for (const auto& p : items_)
    if (p.key == key) return &p;
  return nullptr;
}

std::string_view EventRecord::KindName(Kind kind) {
  switch (kind) {
    case Kind::Event: return "event";
    case Kind::LevelStarted: return "level_started";
    case Kind::LevelCompleted: return "level_completed";
    case Kind::Transaction: return "transaction";
  }
  return "event";
}

std::string EventRecord::ToJson() const {
  // Starts as an object so that an empty bag prints {} and not null. A key set twice appears once
  // here, with the later value.
  nlohmann::ordered_json params_json = nlohmann::ordered_json::object();
  for (const auto& p : params) {
    if (const auto* n = std::get_if<int64_t>(&p.value))
      params_json[p.key] = *n;
    else
      params_json[p.key] = std::get<std::string>(p.value);
  }
  nlohmann::ordered_json line;
  line["analytics"] = KindName(kind);
  line["id"] = id;
  line["name"] = name;
  line["level"] = level;
  line["params"] = std::move(params_json);
  line["logged_at"] = loggedAt;
  // Names and texts come from the game, but a bad UTF-8 byte must not throw.
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

EventService& EventService::Fallback() {
  static OutboxEventService service;
  return service;
}

}  // namespace ds
