// Storage of one tween inside the TweenSystem (private to platform/tween).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/math.h"
#include "platform/object_ref.h"
#include "platform/tween/tween.h"

namespace ds::tween {

enum class TweenKind : uint8_t {
  Free,
  Position,       // world position, masked axes
  LocalPosition,  // local position, masked axes
  Scale,          // local scale
  Rotation,       // world rotation (quaternions in from/to)
  LocalRotation,
  Punch,          // local scale kicked by `punch`
  Value,          // getter/setter of 1-4 floats
  Sequence,
  Callback,       // nothing to move: intervals and delayed calls
};

// One entry of a sequence's timeline: a child tween or a callback.
struct SequenceItem {
  TweenId child;  // slot 0: a callback item
  float start = 0;
  std::function<void()> callback;
  bool done = false;  // reached (callback fired / child completed) in this loop
};

struct TweenSlot {
  uint32_t number = 0;      // 1-based place in the pool; fixed for the slot's life
  uint32_t generation = 0;  // 0 while free
  TweenKind kind = TweenKind::Free;
  bool pendingRelease = false;

  // timing
  Ease ease = kDefaultEase;
  LoopType loopType = LoopType::Restart;
  int loops = 1;
  int completedLoops = 0;
  float duration = 0;
  float delay = 0;
  float delayLeft = 0;
  float position = 0;  // time into the current loop
  bool started = false;
  bool paused = false;
  bool unscaled = false;
  bool inSequence = false;

  // what it moves
  ObjectId target;  // the SceneObject of a transform tween
  ObjectId link;    // extra lifetime anchor
  uint8_t axisMask = 7;
  float from[4] = {0, 0, 0, 0};
  float to[4] = {0, 0, 0, 0};
  int dims = 0;
  Vec3 punch;
  int vibrato = 10;
  float elasticity = 1;
  std::function<void(float*)> get;
  std::function<void(const float*)> set;

  // callbacks
  std::function<void()> onStart, onStepComplete, onComplete;

  // sequence timeline
  std::vector<SequenceItem> items;
  float sequenceEnd = 0;
  float lastItemStart = 0;
  float lastTimeline = 0;

  // Back to a free slot: drops the captured callbacks, keeps the place in the pool.
  void Reset() {
    uint32_t keep = number;
    *this = TweenSlot{};
    number = keep;
  }

  // One loop of this tween plus its delay: the room it takes in a sequence. Infinite
  // loops inside a sequence play once.
  float FullDuration() const { return delay + duration * static_cast<float>(loops < 1 ? 1 : loops); }
};

}  // namespace ds::tween
