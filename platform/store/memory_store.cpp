/*
 * Values sit as tagged records in a sorted map, and the typed getters share one lookup that
 * demands an exact type match. Setters build a record and hand it to Put, which replaces whatever
 * the key held, so a subclass can load the map through Put without triggering its own overridden
 * setters. A second set remembers which keys have already caused a mismatch warning, and Put
 * clears that mark.
 */
#include "platform/store/memory_store.h"

#include <fmt/format.h>

#include "platform/log.h"

namespace ds {

std::string_view MemoryStore::TypeName(Type type) {
  switch (type) {
    case Type::Int: return "int";
    case Type::Float: return "float";
    case Type::Text: return "text";
  }
  return "text";
}

const MemoryStore::Value* MemoryStore::Find(std::string_view key, Type wanted) const {
  auto it = values_.find(key);
  if (it == values_.end()) return nullptr;
  if (it->second.type != wanted) {
    // Warn once per key: a reader may ask every fixed step.
    if (warned_keys_.find(key) == warned_keys_.end()) {
      warned_keys_.emplace(key);
      log::Warn("store: key \"{}\" holds a value of type {} but was read as {}; using the default", key,
                TypeName(it->second.type), TypeName(wanted));
    }
    return nullptr;
  }
  return &it->second;
}

int32_t MemoryStore::GetInt(std::string_view key, int32_t default_value) const {
  const Value* v = Find(key, Type::Int);
  return v ? v->int_value : default_value;
}

float MemoryStore::GetFloat(std::string_view key, float default_value) const {
  const Value* v = Find(key, Type::Float);
  return v ? v->float_value : default_value;
}

std::string MemoryStore::GetString(std::string_view key, std::string_view default_value) const {
  const Value* v = Find(key, Type::Text);
  return v ? v->text_value : std::string(default_value);
}

void MemoryStore::Put(std::string key, Value value) {
  // Re-arms the warning: SetInt("a", 1) followed by two GetString("a") calls warns once, and
  // another SetInt lets the next mismatched read warn again. This must come before the move below,
  // which gives the key away.
  warned_keys_.erase(key);
  values_.insert_or_assign(std::move(key), std::move(value));
}

void MemoryStore::SetInt(std::string_view key, int32_t value) {
  Value v;
  v.type = Type::Int;
  v.int_value = value;
  Put(std::string(key), std::move(v));
}

void MemoryStore::SetFloat(std::string_view key, float value) {
  Value v;
  v.type = Type::Float;
  v.float_value = value;
  Put(std::string(key), std::move(v));
}

void MemoryStore::SetString(std::string_view key, std::string_view value) {
  Value v;
  v.type = Type::Text;
  v.text_value = std::string(value);
  Put(std::string(key), std::move(v));
}

bool MemoryStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void MemoryStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  // The warned mark may stay behind: an absent key returns before the warning check, and the next
  // Put erases it.
  if (it != values_.end()) values_.erase(it);
}

void MemoryStore::DeleteAll() {
  values_.clear();
  warned_keys_.clear();
}

std::vector<KeyValueStore::Entry> MemoryStore::Entries() const {
  std::vector<Entry> out;
  out.reserve(values_.size());
  for (const auto& [key, v] : values_) {
    Entry e{key, std::string(TypeName(v.type)), {}};
    switch (v.type) {
      case Type::Int: e.value = std::to_string(v.int_value); break;
      // fmt writes the shortest text that reads back as the same float, so 0.1f gives 0.1 rather
      // than 0.100000.
      case Type::Float: e.value = fmt::format("{}", v.float_value); break;
      case Type::Text: e.value = v.text_value; break;
    }
    out.push_back(std::move(e));
  }
  return out;
}

KeyValueStore& KeyValueStore::Fallback() {
  static MemoryStore store;
  return store;
}

}  // namespace ds
