// Keeps the started routines and resumes them at the runtime's resume points.
#pragma once

#include <vector>

#include "platform/object_ref.h"
#include "platform/routine.h"

namespace ds {

class RoutineScheduler {
 public:
  ~RoutineScheduler();

  // Runs the routine up to its first wait; returns an empty handle if it ended there.
  RoutineHandle Start(ObjectId owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAllOf(ObjectId owner);
  void StopAll();

  // Resume points. `fixed` resumes the next-fixed-step waits, otherwise frame waits.
  void ResumeFrameWaits();
  void ResumeFixedWaits();

  size_t ActiveCount() const;
  bool IsRunning(RoutineHandle handle) const;

 private:
  struct Entry {
    uint64_t id;
    ObjectId owner;
    Routine::Handle root;
    bool stop_requested = false;
  };
  bool Ready(const RoutineWait& wait, bool fixed_phase) const;
  // Resumes the routine's innermost wait; returns its root if it is still alive.
  Routine::Handle Advance(uint64_t id, ObjectId owner, Routine::Handle root);
  void Kill(Entry& e);
  void Resume(bool fixed_phase);
  void Sweep();

  std::vector<Entry> entries_;
  uint64_t next_id_ = 1;
  // Routines being resumed right now (a routine may start another one). Stopping one of
  // them must wait until it yields: its frame is still executing.
  struct Running {
    uint64_t id;
    ObjectId owner;
    bool stop_requested;
  };
  std::vector<Running> running_;
  bool IsRunningNow(uint64_t id);
  int walking_ = 0;
};

}  // namespace ds
