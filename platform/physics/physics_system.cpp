/*
 * Tracks which colliders overlap and tells both objects when a pair begins or stops overlapping.
 * Register gives a collider a slot in the World for its dimension; Detect compares current boxes
 * with the stored ones, retests what moved, and turns the difference between the old and new pair
 * lists into events. DeliverAll then resolves those events and hands them to Deliver3D or
 * Deliver2D, which call the component handlers. Pairs name slots, but events name object ids,
 * because a handler may free a slot while events are still waiting. World holds raw pointers, so a
 * collider must be unregistered before it dies.
 */
#include "platform/physics/physics_system.h"

#include <algorithm>

#include "platform/physics/collider.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/shape_2d.h"
#include "platform/scene_object.h"

namespace ds {

namespace {

using PairKey = uint64_t;
// Puts the smaller slot in the high half, so a pair has one key whichever way round it is found:
// (5, 2) and (2, 5) both give 2 << 32 | 5.
PairKey MakeKey(uint32_t a, uint32_t b) {
  if (a > b) std::swap(a, b);
  return (static_cast<uint64_t>(a) << 32) | b;
}
uint32_t KeyFirst(PairKey k) { return static_cast<uint32_t>(k >> 32); }
uint32_t KeySecond(PairKey k) { return static_cast<uint32_t>(k & 0xffffffffu); }

float Axis(Vec3 v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

// Strict: boxes that only touch do not overlap.
bool BoxesOverlap(const Bounds& a, const Bounds& b, int dims) {
  Vec3 a0 = a.Min(), a1 = a.Max(), b0 = b.Min(), b1 = b.Max();
  // Written as a negated "all true" test so that a NaN coordinate, which fails every comparison,
  // counts as no overlap.
  if (!(a0.x < b1.x && b0.x < a1.x && a0.y < b1.y && b0.y < a1.y)) return false;
  return dims == 2 || (a0.z < b1.z && b0.z < a1.z);
}

bool SameBounds(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }

// Colliders of one object, or of an object and its descendants, move as one body and never
// meet (a drill's detector does not touch the drill).
bool SameBody(const SceneObject& a, const SceneObject& b) {
  // Climbs from a, itself included, looking for b; the second loop climbs from b's parent looking
  // for a. Two siblings under one parent match neither way, so they can still meet each other.
  for (const SceneObject* o = &a; o; o = o->parent())
    if (o == &b) return true;
  for (const SceneObject* o = b.parent(); o; o = o->parent())
    if (o == &a) return true;
  return false;
}

}  // namespace

// The vectors from colliders to moved run parallel and are indexed by slot, which stays fixed
// while its collider is registered. Outside Detect every moved flag is 0.
template <class C>
struct PhysicsSystem::World {
  static constexpr bool k2D = std::is_same_v<C, Collider2D>;

  std::vector<C*> colliders;  // by slot
  std::vector<ObjectId> ids;
  std::vector<Bounds> boxes;
  std::vector<uint8_t> fresh;  // registered since the last step
  std::vector<uint8_t> moved;  // this step
  std::vector<uint32_t> free_slots;
  std::vector<uint32_t> order;  // live slots, by box minimum along `axis`
  std::vector<uint32_t> moved_list;
  // Keys in pairs stay sorted and unique between steps, as the set differences in Detect require;
  // next is the list being built for the current step.
  std::vector<PairKey> pairs, next, entered, exited;
  std::vector<Vec2> outline_a, outline_b;  // 2D narrow phase scratch
  int axis = 0;
  size_t live = 0;

  struct Event {
    ObjectId a, b;
    bool enter;
  };
  std::vector<Event> events;

  uint32_t Add(C& c) {
    uint32_t slot;
    if (!free_slots.empty()) {
      slot = free_slots.back();
      free_slots.pop_back();
    } else {
      slot = static_cast<uint32_t>(colliders.size());
      colliders.push_back(nullptr);
      ids.emplace_back();
      boxes.emplace_back();
      fresh.push_back(0);
      moved.push_back(0);
    }
    colliders[slot] = &c;
    ids[slot] = c.Id();
    // The slot's box is still unset or left from an earlier owner. This flag makes Detect read the
    // real bounds and treat the collider as moved, which also gets the unsorted entry appended to
    // order sorted before any search.
    fresh[slot] = 1;
    order.push_back(slot);
    ++live;
    return slot;
  }

  void Remove(uint32_t slot) {
    colliders[slot] = nullptr;
    ids[slot] = {};
    fresh[slot] = 0;
    // Pairs must go before the slot is reused, or the next collider in it would inherit them.
    // Dropping them here is also why no exit event follows. Erasing keeps the remaining keys in
    // sorted order.
    std::erase_if(pairs, [slot](PairKey k) { return KeyFirst(k) == slot || KeySecond(k) == slot; });
    std::erase(order, slot);
    free_slots.push_back(slot);
    --live;
  }

  // Runs the cheap box test first, then the parent walk, and builds 2D outlines only for pairs
  // that pass both. In 3D, overlapping boxes are the final answer.
  bool Overlap(uint32_t a, uint32_t b) {
    if (!BoxesOverlap(boxes[a], boxes[b], k2D ? 2 : 3)) return false;
    if (SameBody(colliders[a]->gameObject(), colliders[b]->gameObject())) return false;
    if constexpr (k2D) {
      outline_a.clear();
      outline_b.clear();
      colliders[a]->WorldOutline(outline_a);
      colliders[b]->WorldOutline(outline_b);
      return shape2d::OutlinesOverlap(outline_a.data(), outline_a.size(), outline_b.data(), outline_b.size());
    } else {
      return true;
    }
  }

  // A box at a NaN position (a broken value upstream) sorts last and meets nothing,
  // instead of breaking the sort's ordering.
  float MinOnAxis(uint32_t slot) const {
    float v = Axis(boxes[slot].Min(), axis);
    return v == v ? v : kInfinity;
  }

  // Picks the axis on which box centres spread furthest, since fewer boxes then share a stretch of
  // it, and leaves order sorted along it. Centres covering 0 to 10 in x and 0 to 40 in y select y;
  // ties keep the lower axis, and 2D does not consider z.
  void ChooseAxis() {
    Vec3 lo{kInfinity, kInfinity, kInfinity}, hi = -lo;
    for (uint32_t s : order) {
      Vec3 c = boxes[s].center;
      if (!(c.x == c.x && c.y == c.y && c.z == c.z)) continue;
      lo = {std::min(lo.x, c.x), std::min(lo.y, c.y), std::min(lo.z, c.z)};
      hi = {std::max(hi.x, c.x), std::max(hi.y, c.y), std::max(hi.z, c.z)};
    }
    Vec3 spread = hi - lo;
    int best = spread.y > spread.x ? 1 : 0;
    if (!k2D && spread.z > Axis(spread, best)) best = 2;
    // After an axis change the old order says nothing about the new one, so a full sort is used.
    if (best != axis) {
      axis = best;
      std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return MinOnAxis(a) < MinOnAxis(b); });
    } else {
      // Boxes barely move between steps: insertion sort is close to linear here.
      for (size_t i = 1; i < order.size(); ++i) {
        uint32_t s = order[i];
        float key = MinOnAxis(s);
        size_t j = i;
        while (j > 0 && MinOnAxis(order[j - 1]) > key) {
          order[j] = order[j - 1];
          --j;
        }
        order[j] = s;
      }
    }
  }

  void Detect() {
    events.clear();
    moved_list.clear();
    for (uint32_t s : order) {
      Bounds b = colliders[s]->bounds();
      if (fresh[s] || !SameBounds(b, boxes[s])) {
        boxes[s] = b;
        moved[s] = 1;
        fresh[s] = 0;
        moved_list.push_back(s);
      }
    }
    if (moved_list.empty()) return;  // nothing changed: the same pairs still overlap

    ChooseAxis();
    // The widest box on the axis bounds how far before a moved box the scan must begin. With a
    // widest size of 4 and a moved box from 10 to 12, a box starting below 6 ends before 10 and
    // cannot reach it, so the scan covers minimums from 6 up to, but not including, 12.
    float max_size = 0;
    for (uint32_t s : order) {
      float size = Axis(boxes[s].extents, axis) * 2;
      if (size == size && size < kInfinity) max_size = std::max(max_size, size);
    }

    // Pairs in which neither side moved carry over untested; a pair with a moved side survives
    // only if the sweep below finds it again.
    next.clear();
    for (PairKey k : pairs)
      if (!moved[KeyFirst(k)] && !moved[KeySecond(k)]) next.push_back(k);

    for (uint32_t m : moved_list) {
      const Bounds& bm = boxes[m];
      float lo = Axis(bm.Min(), axis) - max_size, hi = Axis(bm.Max(), axis);
      auto first = std::lower_bound(order.begin(), order.end(), lo,
                                    [&](uint32_t s, float v) { return MinOnAxis(s) < v; });
      for (auto it = first; it != order.end() && MinOnAxis(*it) < hi; ++it) {
        uint32_t c = *it;
        if (c == m) continue;
        // A pair of two moved colliders must enter next just once: set_difference counts
        // duplicates, so a second copy would show up as a false enter.
        if (moved[c] && c < m) continue;  // that pair is tested from c's side
        if (Overlap(m, c)) next.push_back(MakeKey(m, c));
      }
    }
    std::sort(next.begin(), next.end());

    entered.clear();
    exited.clear();
    std::set_difference(next.begin(), next.end(), pairs.begin(), pairs.end(), std::back_inserter(entered));
    std::set_difference(pairs.begin(), pairs.end(), next.begin(), next.end(), std::back_inserter(exited));
    // The old list becomes scratch space for the next step, keeping its capacity.
    pairs.swap(next);
    for (uint32_t m : moved_list) moved[m] = 0;

    // Both slots of an exited pair are still occupied here, since Remove has already taken out the
    // pairs of freed slots, so their ids are valid. Enters are queued ahead of exits.
    for (PairKey k : entered) events.push_back({ids[KeyFirst(k)], ids[KeySecond(k)], true});
    for (PairKey k : exited) events.push_back({ids[KeyFirst(k)], ids[KeySecond(k)], false});
  }
};

namespace {

template <class Fn>
void ForEachEnabledComponent(SceneObject& target, Fn&& fn) {
  // Index loop, object looked up again each time: a handler may add components or even
  // destroy the object at once.
  ObjectId id = target.Id();
  // The size is read again on each pass, so a component appended by a handler is visited in this
  // same round if it is enabled.
  for (size_t i = 0;; ++i) {
    auto* object = static_cast<SceneObject*>(ObjectRegistry::Resolve(id));
    if (!object || i >= object->components().size()) return;
    Component* c = object->components()[i].get();
    if (c->IsActiveAndEnabled()) fn(*c);
  }
}

void Deliver3D(Collider& self, Collider& other, bool enter) {
  bool trigger = self.isTrigger || other.isTrigger;
  SceneObject& object = self.gameObject();
  ObjectId other_id = other.Id();
  if (trigger) {
    ForEachEnabledComponent(object, [&](Component& c) {
      // The other collider may be destroyed by an earlier handler.
      auto* o = static_cast<Collider*>(ObjectRegistry::Resolve(other_id));
      if (!o) return;
      if (enter)
        c.OnTriggerEnter(*o);
      else
        c.OnTriggerExit(*o);
    });
  } else if (enter) {
    // The contact point is the middle of the region shared by both boxes, read at delivery time.
    // Boxes covering x 0 to 2 and 1 to 5 share 1 to 2, giving x = 1.5. A solid pair that separates
    // reaches neither branch and goes unreported.
    Bounds a = self.bounds(), b = other.bounds();
    Vec3 lo{std::max(a.Min().x, b.Min().x), std::max(a.Min().y, b.Min().y), std::max(a.Min().z, b.Min().z)};
    Vec3 hi{std::min(a.Max().x, b.Max().x), std::min(a.Max().y, b.Max().y), std::min(a.Max().z, b.Max().z)};
    Vec3 point = (lo + hi) * 0.5f;
    ForEachEnabledComponent(object, [&](Component& c) {
      auto* o = static_cast<Collider*>(ObjectRegistry::Resolve(other_id));
      if (!o) return;
      Collision collision{o, &o->gameObject(), &o->transform(), point};
      c.OnCollisionEnter(collision);
    });
  }
}

void Deliver2D(Collider2D& self, Collider2D& other, bool enter) {
  if (!self.isTrigger && !other.isTrigger) return;  // solid 2D contacts have no listeners
  ObjectId other_id = other.Id();
  ForEachEnabledComponent(self.gameObject(), [&](Component& c) {
    auto* o = static_cast<Collider2D*>(ObjectRegistry::Resolve(other_id));
    if (!o) return;
    if (enter)
      c.OnTriggerEnter2D(*o);
    else
      c.OnTriggerExit2D(*o);
  });
}

template <class C, class World, class Fn>
void DeliverAll(World& world, Fn&& deliver) {
  // Handlers may enable, disable or destroy colliders: the event list is ours alone and
  // every party is looked up again before each call.
  for (size_t i = 0; i < world.events.size(); ++i) {
    auto ev = world.events[i];
    auto* a = static_cast<C*>(ObjectRegistry::Resolve(ev.a));
    auto* b = static_cast<C*>(ObjectRegistry::Resolve(ev.b));
    if (!a || !b) continue;
    deliver(*a, *b, ev.enter);
    // The first delivery may have destroyed either collider, so both are resolved again before the
    // roles are swapped.
    a = static_cast<C*>(ObjectRegistry::Resolve(ev.a));
    b = static_cast<C*>(ObjectRegistry::Resolve(ev.b));
    if (!a || !b) continue;
    deliver(*b, *a, ev.enter);
  }
  world.events.clear();
}

}  // namespace

PhysicsSystem::PhysicsSystem()
    : world3d_(std::make_unique<World<Collider>>()), world2d_(std::make_unique<World<Collider2D>>()) {}

// Defined here because unique_ptr needs the complete World type to destroy it, and the header only
// declares that type.
PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::AfterFixedStep() { Step(); }

// Both worlds are detected before any handler runs, so what 3D handlers change cannot alter this
// step's 2D events; it is picked up by the next Step.
void PhysicsSystem::Step() {
  world3d_->Detect();
  world2d_->Detect();
  DeliverAll<Collider>(*world3d_, Deliver3D);
  DeliverAll<Collider2D>(*world2d_, Deliver2D);
}

// Registering twice is harmless: the slot held in the proxy shows that the collider is already in
// the world.
void PhysicsSystem::Register(Collider& c) {
  if (!c.proxy_.registered()) c.proxy_.slot = world3d_->Add(c);
}

void PhysicsSystem::Unregister(Collider& c) {
  if (!c.proxy_.registered()) return;
  world3d_->Remove(c.proxy_.slot);
  // Clearing the slot lets a later Register take a new one, and makes a repeated Unregister do
  // nothing.
  c.proxy_.slot = PhysicsProxy::kNone;
}

void PhysicsSystem::Register(Collider2D& c) {
  if (!c.proxy_.registered()) c.proxy_.slot = world2d_->Add(c);
}

void PhysicsSystem::Unregister(Collider2D& c) {
  if (!c.proxy_.registered()) return;
  world2d_->Remove(c.proxy_.slot);
  c.proxy_.slot = PhysicsProxy::kNone;
}

const std::vector<Collider*>& PhysicsSystem::colliders3D() const { return world3d_->colliders; }
const std::vector<Collider2D*>& PhysicsSystem::colliders2D() const { return world2d_->colliders; }
// Counts solid and trigger pairs alike as of the last Detect, less those of colliders removed
// since.
size_t PhysicsSystem::overlappingPairs3D() const { return world3d_->pairs.size(); }
size_t PhysicsSystem::overlappingPairs2D() const { return world2d_->pairs.size(); }

}  // namespace ds
