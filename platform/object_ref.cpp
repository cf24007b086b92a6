/*
 * Hands out slot and generation pairs from one process-wide table and turns them back into
 * pointers, or null once the object is gone. Freed slots are reused last in, first out. A separate
 * global pointer holds the list that Ref copies are recorded into between Begin and End.
 */
#include "platform/object_ref.h"

namespace ds {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};

struct Table {
  std::vector<Slot> slots{Slot{}};  // slot 0 reserved for "none"
  std::vector<uint32_t> free;
  size_t live = 0;
};

Table& table() {
  static Table t;
  return t;
}

std::vector<ObjectId*>* g_capture = nullptr;

}  // namespace

ObjectId ObjectRegistry::Register(Object* object) {
  Table& t = table();
  uint32_t index;
  if (!t.free.empty()) {
    index = t.free.back();
    t.free.pop_back();
  } else {
    index = static_cast<uint32_t>(t.slots.size());
    t.slots.push_back({});
  }
  t.slots[index].object = object;
  ++t.live;
  return {index, t.slots[index].generation};
}

void ObjectRegistry::Unregister(ObjectId id) {
  Table& t = table();
  if (id.index == 0 || id.index >= t.slots.size()) return;
  Slot& s = t.slots[id.index];
  if (s.generation != id.generation || !s.object) return;
  s.object = nullptr;
  // Outdates the ids already handed out: {3, 1} no longer matches slot 3 at generation 2, even
  // after a new object moves in.
  ++s.generation;
  t.free.push_back(id.index);
  --t.live;
}

Object* ObjectRegistry::Resolve(ObjectId id) {
  Table& t = table();
  if (id.index == 0 || id.index >= t.slots.size()) return nullptr;
  const Slot& s = t.slots[id.index];
  return s.generation == id.generation ? s.object : nullptr;
}

size_t ObjectRegistry::LiveCount() { return table().live; }

namespace ref_capture {
bool Active() { return g_capture != nullptr; }
// Needs an open capture, as the sink is dereferenced unchecked; Ref's copy constructor asks Active
// first.
void Record(ObjectId* id) { g_capture->push_back(id); }
void Begin(std::vector<ObjectId*>* sink) { g_capture = sink; }
void End() { g_capture = nullptr; }
}  // namespace ref_capture

}  // namespace ds
