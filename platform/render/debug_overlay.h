// The developer overlay (F3 in the window): frame time, fixed steps per second, the
// current scene, and the fields of an object picked with a click. Never drawn unless
// toggled on. Built into the draw list's overlay layer, so it works on any backend.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/object_ref.h"
#include "platform/render/draw_list.h"

namespace ds {

class Runtime;

class DebugOverlay {
 public:
  bool visible() const { return visible_; }
  void Toggle() { visible_ = !visible_; }
  void SetVisible(bool v) { visible_ = v; }

  // After every frame: real seconds the frame took and the runtime's counters.
  void RecordFrame(double real_seconds, Runtime& runtime);
  double averageFrameMs() const { return average_ms_; }
  double fixedStepsPerSecond() const { return steps_per_second_; }

  // Picks the topmost drawn thing under `canvas_point` (y down); true when something
  // was hit. Its object's fields show until the next pick.
  bool Pick(const DrawList& list, Vec2 canvas_point);
  ObjectId picked() const { return picked_; }

  // The overlay's lines, as shown (tests and the window both read them).
  std::vector<std::string> Lines(Runtime& runtime) const;
  void AddTo(DrawList& out, Runtime& runtime) const;

 private:
  bool visible_ = false;
  struct Sample {
    double at;         // real time
    uint64_t steps;    // fixed steps so far
    double frame_ms;
  };
  std::deque<Sample> samples_;
  double average_ms_ = 0;
  double steps_per_second_ = 0;
  ObjectId picked_;
};

}  // namespace ds
