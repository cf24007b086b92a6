// Pointer input as the game reads it: one primary pointer (mouse or first finger).
// Hosts report events whenever they arrive; the runtime latches them once per frame so
// "pressed this frame" and "released this frame" hold for exactly one frame.
// Screen coordinates are logical pixels with the origin at the bottom-left, y up.
#pragma once

#include "platform/math.h"

namespace ds {

class Input {
 public:
  // host side
  void PointerDown(Vec2 screen);
  void PointerMove(Vec2 screen);
  void PointerUp(Vec2 screen);

  // game side
  bool GetPointerDown() const { return pressed_this_frame_; }
  bool GetPointer() const { return held_; }
  bool GetPointerUp() const { return released_this_frame_; }
  Vec2 pointerPosition() const { return position_; }
  // Movement of the pointer since the previous frame, in logical pixels.
  Vec2 pointerDelta() const { return delta_; }

  // runtime side
  void BeginFrame();

 private:
  Vec2 position_;
  Vec2 frame_start_position_;
  Vec2 delta_;
  bool held_ = false;
  bool pressed_this_frame_ = false;
  bool released_this_frame_ = false;
  // events seen since the last latch
  bool pending_down_ = false;
  bool pending_up_ = false;
  bool pending_held_ = false;
};

}  // namespace ds
