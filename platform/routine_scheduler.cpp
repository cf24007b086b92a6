/*
 * Owns the started coroutines and resumes them when their waits are over. Start and Resume both go
 * through Advance, which resumes the innermost awaited routine and destroys the root frame once it
 * has finished, failed or been stopped. A routine that is executing sits in `running_`, so
 * stopping it only sets a flag that Advance acts on after it yields. During a walk, emptied
 * entries stay in `entries_` until Sweep, which keeps the indices valid.
 */
#include "platform/routine_scheduler.h"

#include <algorithm>

#include "platform/log.h"

namespace ds {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  // A finished child hands control straight back to the routine awaiting it.
  if (h.promise().parent) return h.promise().parent;
  return std::noop_coroutine();
}

namespace {

// The innermost routine holds the current wait; those above it are suspended on their child.
Routine::Handle Leaf(Routine::Handle h) {
  while (h.promise().child) h = h.promise().child;
  return h;
}

bool ReportErrors(Routine::Handle h) {
  bool failed = false;
  for (Routine::Handle cur = h; cur; cur = cur.promise().child) {
    if (!cur.promise().error) continue;
    failed = true;
    try {
      std::rethrow_exception(cur.promise().error);
    } catch (const std::exception& e) {
      log::Error("routine ended by an exception: {}", e.what());
    } catch (...) {
      log::Error("routine ended by an unknown exception");
    }
    cur.promise().error = nullptr;
  }
  return failed;
}

}  // namespace

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(ObjectId owner, Routine routine) {
  if (!routine) return {};
  uint64_t id = next_id_++;
  // The first stretch runs before the entry exists, so a StopAllOf from inside it finds the
  // routine through `running_` alone.
  Routine::Handle root = Advance(id, owner, routine.Release());
  if (!root) return {};
  entries_.push_back({id, owner, root});
  return {id};
}

Routine::Handle RoutineScheduler::Advance(uint64_t id, ObjectId owner, Routine::Handle root) {
  running_.push_back({id, owner, false});
  Leaf(root).resume();
  bool failed = ReportErrors(root);
  // Routines started from inside push and pop their own records, so the back is this routine's
  // again.
  bool stop = running_.back().stop_requested;
  running_.pop_back();
  if (failed || stop || root.done()) {
    // Destroying the root also frees a child awaited as a temporary, since that Routine object
    // lives in the awaiting frame.
    root.destroy();
    return {};
  }
  return root;
}

bool RoutineScheduler::IsRunningNow(uint64_t id) {
  for (Running& r : running_) {
    if (r.id == id) {
      r.stop_requested = true;
      return true;
    }
  }
  return false;
}

void RoutineScheduler::Kill(Entry& e) {
  if (!e.root) return;
  if (IsRunningNow(e.id)) {
    e.stop_requested = true;  // freed by Advance once it suspends
    return;
  }
  e.root.destroy();
  e.root = {};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (handle.id != 0) IsRunningNow(handle.id);
  for (Entry& e : entries_)
    if (e.id == handle.id) Kill(e);
  Sweep();
}

void RoutineScheduler::StopAllOf(ObjectId owner) {
  for (Running& r : running_)
    if (r.owner == owner) r.stop_requested = true;
  for (Entry& e : entries_)
    if (e.owner == owner) Kill(e);
  Sweep();
}

void RoutineScheduler::StopAll() {
  for (Running& r : running_) r.stop_requested = true;
  for (Entry& e : entries_) Kill(e);
  Sweep();
}

bool RoutineScheduler::Ready(const RoutineWait& wait, bool fixed_phase) const {
  switch (wait.kind) {
    // A suspension that recorded no wait has this kind and goes on at the next frame pass.
    case WaitKind::Ready:
      return !fixed_phase;
    case WaitKind::NextFixedStep:
      return fixed_phase && routine_detail::FixedStepCount() > wait.set_frame;
    case WaitKind::NextFrame:
      return !fixed_phase && routine_detail::FrameCount() > wait.set_frame;
    case WaitKind::Seconds:
      return !fixed_phase && routine_detail::ScaledTime() >= wait.until;
    case WaitKind::RealSeconds:
      return !fixed_phase && routine_detail::RealTime() >= wait.until;
    case WaitKind::Until:
      // An empty condition keeps WaitUntil waiting, whereas WaitWhile below goes on in the next
      // frame.
      return !fixed_phase && routine_detail::FrameCount() > wait.set_frame && wait.condition && wait.condition();
    case WaitKind::While:
      return !fixed_phase && routine_detail::FrameCount() > wait.set_frame && !(wait.condition && wait.condition());
  }
  return false;
}

void RoutineScheduler::Resume(bool fixed_phase) {
  // Routines started while walking are appended and wait for the next resume point.
  ++walking_;
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    if (!entries_[i].root || entries_[i].stop_requested) continue;
    Routine::Handle leaf = Leaf(entries_[i].root);
    if (!Ready(leaf.promise().wait, fixed_phase)) continue;
    // Cleared before resuming, because the routine may record its next wait during Advance.
    leaf.promise().wait = {};
    Routine::Handle alive = Advance(entries_[i].id, entries_[i].owner, entries_[i].root);
    entries_[i].root = alive;  // entries_ may have grown: index again
    entries_[i].stop_requested = false;
  }
  --walking_;
  Sweep();
}

void RoutineScheduler::ResumeFrameWaits() { Resume(false); }
void RoutineScheduler::ResumeFixedWaits() { Resume(true); }

void RoutineScheduler::Sweep() {
  // A Stop made during a walk must not shift entries under Resume's index; the outermost walk
  // sweeps at its end.
  if (walking_ > 0) return;
  std::erase_if(entries_, [](const Entry& e) { return !e.root; });
}

size_t RoutineScheduler::ActiveCount() const {
  return std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.root && !e.stop_requested; });
}

// A routine still in its first stretch has no entry yet and counts as not running.
bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == handle.id && e.root && !e.stop_requested; });
}

}  // namespace ds
