/*
 * Keeps tweens in a pool of reusable slots and moves them once per update. Create hands out a slot
 * and lists it as running; Advance walks that list, counts down delays, captures start values,
 * applies eased values and fires callbacks, while sequences place their own children. Ending a
 * tween clears its generation, so handles stop matching at once, but the slot is reset and reused
 * only when the busy count shows that no callback can be on the stack. Callbacks may end the very
 * tween that called them, so Advance resolves the id again after calling out.
 */
#include "platform/tween/tween_system.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/tween/tween_slot.h"

namespace ds::tween {
namespace {

// Slots live in fixed arrays that don't move when the pool grows, so a TweenSlot reference held
// across a callback survives new tweens being created.
constexpr uint32_t kChunkSize = 128;

// Generations are unique across every system of the process, so a stale handle can
// never wake up as someone else's tween (tests make many runtimes).
uint32_t g_next_generation = 1;

uint32_t NextGeneration() {
  uint32_t g = g_next_generation++;
  // 0 marks a free slot, so the counter skips it when it wraps around.
  if (g_next_generation == 0) g_next_generation = 1;
  return g;
}

// The cast relies on `target` holding only ids of scene objects, which is what the transform
// factories store.
Transform* TransformOf(ObjectId target) {
  auto* object = static_cast<SceneObject*>(ObjectRegistry::Resolve(target));
  return object ? &object->transform() : nullptr;
}

// An unset id counts as alive; otherwise a tween without target or link would be stopped at once.
bool Alive(ObjectId id) { return !id || ObjectRegistry::Resolve(id) != nullptr; }

void ReadVec3(const float* v, Vec3& out) { out = {v[0], v[1], v[2]}; }

// Takes the masked axes from `value` and leaves the others: mask 5 replaces x and z and keeps y.
Vec3 Masked(Vec3 current, Vec3 value, uint8_t mask) {
  if (mask & 1) current.x = value.x;
  if (mask & 2) current.y = value.y;
  if (mask & 4) current.z = value.z;
  return current;
}

// Offset from the start scale at progress t. With vibrato 2 and elasticity 0.5, t = 0.25 is the
// top of the first swing: 1 * 0.875 of the punch. At t = 0.75 the sine is -1, elasticity halves it
// and the envelope is 0.625, giving -0.3125.
Vec3 PunchOffset(const TweenSlot& s, float t) {
  float v = static_cast<float>(std::max(1, s.vibrato));
  float swing = std::sin(kPi * v * t);
  if (swing < 0) swing *= mathf::Clamp01(s.elasticity);
  // Later swings are smaller; a single swing is a clean kick out and back.
  float envelope = 1 - t * (v - 1) / v;
  return s.punch * (swing * envelope);
}

}  // namespace

struct TweenSystem::Pool {
  std::vector<std::unique_ptr<TweenSlot[]>> chunks;
  std::vector<uint32_t> free;        // slot numbers (1-based)
  std::vector<TweenId> running;      // top-level tweens, in creation order
  std::vector<uint32_t> releasing;   // killed slots whose callbacks may still be executing
  // A count rather than a flag, since a callback inside Advance can complete another tween through
  // KillSlot, and the inner call mustn't release slots the outer one still uses.
  int busy = 0;                      // > 0 while callbacks can be on the stack
  // Counts top-level tweens only: adoption by a sequence takes a tween out of it, so Retire must
  // not subtract that tween again.
  size_t active = 0;

  // Numbers start at 1 so that 0 can mean no slot: slot 128 is the last of the first chunk, 129
  // the first of the second.
  TweenSlot& At(uint32_t slot) { return chunks[(slot - 1) / kChunkSize][(slot - 1) % kChunkSize]; }
  uint32_t SlotCount() const { return static_cast<uint32_t>(chunks.size()) * kChunkSize; }

  void Grow() {
    uint32_t first = SlotCount() + 1;
    chunks.push_back(std::make_unique<TweenSlot[]>(kChunkSize));
    for (uint32_t i = 0; i < kChunkSize; ++i) chunks.back()[i].number = first + i;
    free.reserve(SlotCount());
    // Pushed in reverse because slots are taken from the back, so the lowest number of the new
    // chunk goes out first.
    for (uint32_t i = kChunkSize; i-- > 0;) free.push_back(first + i);
    running.reserve(SlotCount());
    releasing.reserve(SlotCount());
  }
};

TweenSystem::TweenSystem() : pool_(std::make_unique<Pool>()) { pool_->Grow(); }
TweenSystem::~TweenSystem() = default;

TweenSystem& TweenSystem::Current() { return Runtime::Current().System<TweenSystem>(); }

size_t TweenSystem::ActiveCount() const { return pool_->active; }

// Ensures this many free slots beyond those in use, in whole chunks.
void TweenSystem::Reserve(size_t tweens) {
  while (pool_->free.size() < tweens) pool_->Grow();
}

// slots ---------------------------------------------------------------------------

TweenSlot* TweenSystem::Resolve(TweenId id) {
  // The range check matters for ids made by another system with a bigger pool. Generation 0 is
  // refused because it would match any free slot.
  if (id.slot == 0 || id.slot > pool_->SlotCount() || id.generation == 0) return nullptr;
  TweenSlot& s = pool_->At(id.slot);
  return s.generation == id.generation ? &s : nullptr;
}

TweenId TweenSystem::IdOf(const TweenSlot& slot) const { return {slot.number, slot.generation}; }

TweenSlot& TweenSystem::Create() {
  if (pool_->free.empty()) pool_->Grow();
  uint32_t number = pool_->free.back();
  pool_->free.pop_back();
  // A slot from the free list already holds its defaults, so only the generation and the ease need
  // setting.
  TweenSlot& s = pool_->At(number);
  s.generation = NextGeneration();
  s.ease = default_ease_;
  // This may reallocate the list while Advance or a kill loop is walking it, which is why those
  // loops go by index.
  pool_->running.push_back({number, s.generation});
  ++pool_->active;
  return s;
}

void TweenSystem::AdoptIntoSequence(TweenSlot& sequence, TweenSlot& child, float at) {
  // The child leaves the running list lazily: the update pass skips tweens in sequences.
  if (!child.inSequence && pool_->active > 0) --pool_->active;
  child.inSequence = true;
  SequenceItem item;
  item.child = IdOf(child);
  item.start = at;
  sequence.items.push_back(std::move(item));
  sequence.lastItemStart = at;
  // The larger end wins: with the end at 3, a 1 s child inserted at 0.5 leaves it at 3. The
  // child's length is sampled now, and Capture looks again when the sequence starts.
  sequence.sequenceEnd = std::max(sequence.sequenceEnd, at + child.FullDuration());
  sequence.duration = sequence.sequenceEnd;
}

namespace {

// Ends a slot's life: handles stop matching at once, storage is reset later.
void Retire(TweenSystem& system, TweenSlot& s, std::vector<uint32_t>& releasing, size_t& active) {
  // A slot that has already ended is left alone, so it enters the releasing list only once.
  if (s.generation == 0) return;
  TweenId id = system.IdOf(s);
  // Children end with their sequence, nested ones included. This has to happen while their ids
  // still resolve.
  for (SequenceItem& item : s.items)
    if (TweenSlot* child = system.Resolve(item.child)) Retire(system, *child, releasing, active);
  s.generation = 0;
  if (!s.inSequence && active > 0) --active;
  s.pendingRelease = true;
  releasing.push_back(id.slot);
}

}  // namespace

// advancing -------------------------------------------------------------------------

namespace {

// The stepping logic shared by Advance, which moves tweens through time, and KillSlot, which jumps
// them to their end.
struct Stepper {
  TweenSystem& system;

  // Runs once per tween, just before its first step and before onStart, so a change that onStart
  // makes to the object isn't part of the start value.
  void Capture(TweenSlot& s) {
    switch (s.kind) {
      case TweenKind::Position:
      case TweenKind::LocalPosition:
      case TweenKind::Scale:
      case TweenKind::Punch: {
        Transform* t = TransformOf(s.target);
        if (!t) return;
        Vec3 v = s.kind == TweenKind::Position ? t->position()
                 : s.kind == TweenKind::LocalPosition ? t->localPosition()
                                                      : t->localScale();
        s.from[0] = v.x, s.from[1] = v.y, s.from[2] = v.z;
        break;
      }
      case TweenKind::Rotation:
      case TweenKind::LocalRotation: {
        Transform* t = TransformOf(s.target);
        if (!t) return;
        Quat q = s.kind == TweenKind::Rotation ? t->rotation() : t->localRotation();
        s.from[0] = q.x, s.from[1] = q.y, s.from[2] = q.z, s.from[3] = q.w;
        break;
      }
      case TweenKind::Value:
        if (s.get) s.get(s.from);
        break;
      case TweenKind::Sequence:
        // Children may have been given a delay or loops after they were adopted. A 1 s child at 2
        // that later got a 0.5 s delay moves the end from 3 to 3.5; items after it keep their
        // start.
        for (const SequenceItem& item : s.items)
          if (TweenSlot* child = system.Resolve(item.child))
            s.sequenceEnd = std::max(s.sequenceEnd, item.start + child->FullDuration());
        s.duration = s.sequenceEnd;
        break;
      case TweenKind::Callback:
      case TweenKind::Free:
        break;
    }
  }

  // The target still exists (or the tween has none).
  bool TargetsAlive(const TweenSlot& s) { return Alive(s.target) && Alive(s.link); }

  // Puts the tween at `time` into loop `loop`. False when a target has gone.
  bool ApplyAt(TweenSlot& s, int loop, float time) {
    // The transform cases below use the resolved pointer without a null check and depend on this
    // one.
    if (!TargetsAlive(s)) return false;
    // A tween without length is at its end straight away; this also avoids dividing by zero.
    float t = s.duration > 0 ? mathf::Clamp01(time / s.duration) : 1.0f;
    // Odd loops of a yoyo run from 1 to 0, so a tween with two loops finishes at its start value.
    if (s.loopType == LoopType::Yoyo && (loop & 1)) t = 1 - t;
    switch (s.kind) {
      case TweenKind::Position:
      case TweenKind::LocalPosition:
      case TweenKind::Scale: {
        Transform* tr = TransformOf(s.target);
        Vec3 a, b;
        ReadVec3(s.from, a);
        ReadVec3(s.to, b);
        // Unclamped because back and elastic curves leave the 0..1 range on purpose.
        Vec3 v = mathf::LerpUnclamped(a, b, Evaluate(s.ease, t));
        // The current position is read at each step, so axes outside the mask keep what other code
        // or tweens gave them.
        if (s.kind == TweenKind::Position) tr->SetPosition(Masked(tr->position(), v, s.axisMask));
        else if (s.kind == TweenKind::LocalPosition) tr->SetLocalPosition(Masked(tr->localPosition(), v, s.axisMask));
        else tr->SetLocalScale(v);
        return true;
      }
      case TweenKind::Rotation:
      case TweenKind::LocalRotation: {
        Transform* tr = TransformOf(s.target);
        Quat a{s.from[0], s.from[1], s.from[2], s.from[3]};
        Quat b{s.to[0], s.to[1], s.to[2], s.to[3]};
        float e = Evaluate(s.ease, t);
        // From 1 on the stored end is used as it is, which makes the final rotation exact and
        // keeps overshooting curves from turning past it.
        Quat q = e >= 1 ? b : Slerp(a, b, e);
        if (s.kind == TweenKind::Rotation) tr->SetRotation(q);
        else tr->SetLocalRotation(q);
        return true;
      }
      case TweenKind::Punch: {
        Transform* tr = TransformOf(s.target);
        Vec3 start;
        ReadVec3(s.from, start);
        // Both ends write the captured scale itself, so rounding in the sine can't leave the
        // object slightly off after a punch.
        tr->SetLocalScale(t >= 1 || t <= 0 ? start : start + PunchOffset(s, t));
        return true;
      }
      case TweenKind::Value: {
        float e = Evaluate(s.ease, t);
        float v[4];
        // All four components are blended whatever `dims` is; those the getter leaves alone go
        // from 0 to 0.
        for (int i = 0; i < 4; ++i) v[i] = s.from[i] + (s.to[i] - s.from[i]) * e;
        if (s.set) s.set(v);
        return true;
      }
      case TweenKind::Sequence: {
        float timeline = t * s.duration;
        // Maps the clock through the sequence's own ease: halfway through 4 s, OutQuad gives 0.75,
        // so the children are placed at second 3.
        if (s.ease != Ease::Linear && s.duration > 0) timeline = Evaluate(s.ease, t) * s.duration;
        return GotoTimeline(s, timeline);
      }
      case TweenKind::Callback:
      case TweenKind::Free:
        return true;
    }
    return true;
  }

  // Places a sequence's children for this point of its timeline and fires what it passes.
  bool GotoTimeline(TweenSlot& seq, float timeline) {
    bool forward = timeline >= seq.lastTimeline;
    seq.lastTimeline = timeline;
    // Taken before any callback runs, as a kill clears the generation and the id could no longer
    // be built from the slot.
    TweenId self = system.IdOf(seq);
    size_t n = seq.items.size();
    for (size_t k = 0; k < n; ++k) {
      // Backwards, the earliest tween of a property must be applied last.
      SequenceItem& item = seq.items[forward ? k : n - 1 - k];
      if (item.child.slot == 0) {
        // Callbacks fire going forward only, once per loop. A step from 0.9 to 1.3 passes an item
        // at 1.0 and fires it in that step.
        if (forward && !item.done && timeline >= item.start) {
          item.done = true;
          if (item.callback) item.callback();
          // True because false means that a target is gone; the callers find out about the kill by
          // resolving the id.
          if (!system.Resolve(self)) return true;  // the callback killed the sequence
        }
        continue;
      }
      TweenSlot* child = system.Resolve(item.child);
      if (!child) continue;  // killed on its own: the rest plays on
      float local = timeline - item.start;
      // Going forward, the child's turn hasn't come. Going backwards, a child that has started is
      // still placed, clamped to its beginning, so that its change is undone.
      if (local < 0 && (forward || !child->started)) continue;
      float full = child->FullDuration();
      // A destroyed target of one child ends the whole sequence, unlike a child that was killed by
      // itself, which is skipped above.
      if (!ChildGoto(*child, std::clamp(local, 0.0f, full))) return false;
      if (forward && !item.done && local >= full) {
        item.done = true;
        // Called in place rather than moved out: the child stays with the sequence, and its
        // callback can fire again in the next loop.
        if (child->onComplete) child->onComplete();
        if (!system.Resolve(self)) return true;
      }
    }
    return true;
  }

  bool ChildGoto(TweenSlot& child, float local) {
    local -= child.delay;
    // Still inside the delay: a child at 2 with a 0.5 s delay gives -0.2 when the timeline is at
    // 2.3 and isn't started yet. One that has started goes back to its beginning.
    if (local < 0) {
      if (!child.started) return true;
      local = 0;
    }
    // `started` isn't cleared between loops of the sequence, so later loops reuse the start values
    // captured the first time.
    if (!child.started) {
      if (!TargetsAlive(child)) return false;
      child.started = true;
      Capture(child);
      if (child.onStart) child.onStart();
    }
    int loops = child.loops < 1 ? 1 : child.loops;
    int loop = 0;
    if (child.duration > 0) {
      // The cap keeps the end in the last loop: 3.0 s of a 1 s tween with 3 loops is loop 2 at
      // 1.0, not the beginning of a fourth.
      loop = std::min(static_cast<int>(local / child.duration), loops - 1);
      local -= static_cast<float>(loop) * child.duration;
    } else {
      // Without length only the last loop matters; its number decides which end a yoyo shows.
      loop = loops - 1;
    }
    child.completedLoops = loop;
    child.position = local;
    return ApplyAt(child, loop, local);
  }

  // A loop of a sequence starts over: its callbacks and children may fire again.
  void ResetTimeline(TweenSlot& seq, bool restart) {
    for (SequenceItem& item : seq.items) {
      item.done = false;
      if (TweenSlot* child = system.Resolve(item.child); child && child->kind == TweenKind::Sequence)
        ResetTimeline(*child, restart);
    }
    // For a yoyo the old timeline position is kept, so the falling times of the next loop are seen
    // as going backwards.
    if (restart) seq.lastTimeline = 0;
  }
};

}  // namespace

void TweenSystem::AfterUpdate() {
  const TimeState& t = Runtime::Current().time();
  Advance(t.deltaTime, t.unscaledDeltaTime);
}

void TweenSystem::Advance(float scaled_delta, float unscaled_delta) {
  Pool& p = *pool_;
  Stepper stepper{*this};
  ++p.busy;
  // Tweens created by callbacks during this pass start moving next frame.
  size_t count = p.running.size();
  for (size_t i = 0; i < count; ++i) {
    TweenId id = p.running[i];
    TweenSlot* s = Resolve(id);
    // Tweens adopted by a sequence are moved by it and would otherwise advance twice. They leave
    // the list in the sweep below.
    if (!s || s->inSequence) continue;
    // Comes before the pause test, so a paused tween is also dropped when its object is destroyed.
    if (!stepper.TargetsAlive(*s)) {
      KillSlot(*s, false);
      continue;
    }
    if (s->paused) continue;
    float dt = s->unscaled ? unscaled_delta : scaled_delta;

    if (s->delayLeft > 0) {
      s->delayLeft -= dt;
      if (s->delayLeft > 0) continue;
      // The part of the frame beyond the delay goes into the motion: with 0.1 s left and a 0.25 s
      // frame, the tween starts 0.15 s in.
      dt = -s->delayLeft;
      s->delayLeft = 0;
    }
    if (!s->started) {
      s->started = true;
      stepper.Capture(*s);
      if (s->onStart) {
        s->onStart();
        if (!(s = Resolve(id))) continue;
      }
    }

    s->position += dt;
    bool alive = true;
    // A long frame may finish several loops; each one ends exactly at its end values.
    while (alive && s->position >= s->duration) {
      // A count of -1 never has a last loop; with 3 loops, the last is the one that begins with 2
      // completed.
      bool last = s->loops >= 0 && s->completedLoops + 1 >= s->loops;
      if (!stepper.ApplyAt(*s, s->completedLoops, s->duration)) {
        if ((s = Resolve(id))) KillSlot(*s, false);
        alive = false;
        break;
      }
      // Setters and sequence callbacks run inside ApplyAt and may have killed this tween.
      if (!(s = Resolve(id))) { alive = false; break; }
      if (last) {
        ++s->completedLoops;
        if (s->onStepComplete) s->onStepComplete();
        if (!(s = Resolve(id))) { alive = false; break; }
        // Retire before calling out, so the callback sees the tween as ended.
        std::function<void()> done = std::move(s->onComplete);
        // The slot isn't reset here because the pass holds the busy count, and the callback was
        // moved to the stack, so it outlives the tween.
        KillSlot(*s, false);
        if (done) done();
        alive = false;
        break;
      }
      ++s->completedLoops;
      // The remainder carries over so loops keep time: with a 1 s duration, position 2.3 finishes
      // two loops and leaves 0.3 in the third.
      s->position = s->duration > 0 ? s->position - s->duration : 0;
      if (s->kind == TweenKind::Sequence) stepper.ResetTimeline(*s, s->loopType == LoopType::Restart);
      if (s->onStepComplete) {
        s->onStepComplete();
        if (!(s = Resolve(id))) { alive = false; break; }
      }
      // The position stays at 0, which would satisfy the loop condition without end.
      if (s->duration <= 0) break;  // an empty loop for ever: one turn per frame
    }
    if (!alive) continue;
    if (!stepper.ApplyAt(*s, s->completedLoops, s->position)) {
      if ((s = Resolve(id))) KillSlot(*s, false);
    }
  }
  --p.busy;

  // Sweep: drop ended tweens and tweens adopted by sequences, keeping creation order.
  size_t out = 0;
  for (size_t i = 0; i < p.running.size(); ++i) {
    TweenSlot* s = Resolve(p.running[i]);
    if (s && !s->inSequence) p.running[out++] = p.running[i];
  }
  p.running.resize(out);
  // Resetting a slot destroys its callbacks, which mustn't happen while one of them may be running
  // further up the stack.
  if (p.busy == 0) {
    for (uint32_t number : p.releasing) {
      p.At(number).Reset();
      p.free.push_back(number);
    }
    p.releasing.clear();
  }
}

// killing -------------------------------------------------------------------------

void TweenSystem::KillSlot(TweenSlot& slot, bool complete) {
  if (slot.generation == 0) return;
  TweenId id = IdOf(slot);
  if (complete) {
    Stepper stepper{*this};
    // Keeps a nested kill, made by a setter or callback below, from recycling this slot before the
    // function is done with it.
    ++pool_->busy;
    TweenSlot* s = &slot;
    // Even a tween still in its delay needs its start values: a punch or a yoyo may have to end on
    // them. onStart isn't called on this path.
    if (!s->started) {
      s->started = true;
      stepper.Capture(*s);
    }
    // An endless tween finishes the loop it is in; a counted one jumps to its last, so a yoyo with
    // two loops lands on its start.
    int final_loop = s->loops < 0 ? s->completedLoops : std::max(0, s->loops - 1);
    s->completedLoops = final_loop;
    bool placed = stepper.ApplyAt(*s, final_loop, s->duration);
    if ((s = Resolve(id))) {
      // When a target is gone the end values couldn't be applied, and the completion callback is
      // dropped too. Otherwise it runs after Retire and sees the tween as ended.
      std::function<void()> done = placed ? std::move(s->onComplete) : nullptr;
      Retire(*this, *s, pool_->releasing, pool_->active);
      if (done) done();
    }
    --pool_->busy;
  } else {
    Retire(*this, slot, pool_->releasing, pool_->active);
  }
  if (pool_->busy == 0 && !pool_->releasing.empty()) {
    // Outside a pass nothing of these slots is executing; they can be reused now.
    for (uint32_t number : pool_->releasing) {
      pool_->At(number).Reset();
      pool_->free.push_back(number);
    }
    pool_->releasing.clear();
  }
}

namespace {

// Looks through nested sequences, so one child on the object is enough for the whole sequence to
// count, and to be killed with it.
bool Involves(TweenSystem& system, const TweenSlot& s, ObjectId target) {
  if (s.target == target || s.link == target) return true;
  for (const SequenceItem& item : s.items)
    if (const TweenSlot* child = system.Resolve(item.child); child && Involves(system, *child, target)) return true;
  return false;
}

// One child with a target or link keeps the whole sequence, including its bare callbacks, when a
// scene goes.
bool Anchored(TweenSystem& system, const TweenSlot& s) {
  if (s.target || s.link) return true;
  for (const SequenceItem& item : s.items)
    if (const TweenSlot* child = system.Resolve(item.child); child && Anchored(system, *child)) return true;
  return false;
}

}  // namespace

int TweenSystem::KillTarget(ObjectId target, bool complete) {
  // An unset id would equal the unset target or link of unrelated tweens and kill them as well.
  if (!target) return 0;
  int killed = 0;
  // Only the tweens running now: a completion callback may start a fresh tween of the
  // same object, and that one is meant to live.
  size_t count = pool_->running.size();
  for (size_t i = 0; i < count; ++i) {
    // Resolved anew each time, because a completion callback may have ended tweens further down
    // the list. A sequence counts as one kill.
    TweenSlot* s = Resolve(pool_->running[i]);
    if (s && !s->inSequence && Involves(*this, *s, target)) {
      KillSlot(*s, complete);
      ++killed;
    }
  }
  return killed;
}

int TweenSystem::KillAllTweens(bool complete) {
  int killed = 0;
  // Fixed up front as in KillTarget, so tweens started by completion callbacks survive.
  size_t count = pool_->running.size();
  for (size_t i = 0; i < count; ++i) {
    TweenSlot* s = Resolve(pool_->running[i]);
    if (s && !s->inSequence) {
      KillSlot(*s, complete);
      ++killed;
    }
  }
  return killed;
}

bool TweenSystem::HasTweensOf(ObjectId target) {
  // Nothing in this loop calls back or changes the list, so iterators are fine here.
  for (TweenId id : pool_->running) {
    TweenSlot* s = Resolve(id);
    if (s && !s->inSequence && Involves(*this, *s, target)) return true;
  }
  return false;
}

void TweenSystem::KillPunches(ObjectId target) {
  size_t count = pool_->running.size();
  for (size_t i = 0; i < count; ++i) {
    TweenSlot* s = Resolve(pool_->running[i]);
    // Completing writes back the scale captured at the start, which the new punch then captures in
    // turn. Punches inside a sequence are left to that sequence.
    if (s && !s->inSequence && s->kind == TweenKind::Punch && s->target == target) KillSlot(*s, true);
  }
}

void TweenSystem::OnSceneUnloading(Scene&) {
  // Tweens tied to objects die with them; the rest (bare callbacks and intervals)
  // belonged to the scene that is going away.
  int dropped = 0;
  for (size_t i = 0; i < pool_->running.size(); ++i) {
    TweenSlot* s = Resolve(pool_->running[i]);
    if (s && !s->inSequence && !Anchored(*this, *s)) {
      // Ended without completing, so neither pending delayed calls nor the remaining callbacks of
      // a sequence run during the unload.
      KillSlot(*s, false);
      ++dropped;
    }
  }
  if (dropped > 0) log::Debug("tweens: dropped {} unanchored tween(s) with the scene", dropped);
}

}  // namespace ds::tween
