/*
 * Stores pointer events as they arrive and hands them to the game once per frame through
 * BeginFrame.
 */
#include "platform/input.h"

namespace ds {

void Input::PointerDown(Vec2 screen) {
  position_ = screen;
  pending_down_ = true;
  pending_held_ = true;
}

void Input::PointerMove(Vec2 screen) { position_ = screen; }

void Input::PointerUp(Vec2 screen) {
  position_ = screen;
  pending_up_ = true;
  pending_held_ = false;
}

void Input::BeginFrame() {
  pressed_this_frame_ = pending_down_;
  released_this_frame_ = pending_up_;
  held_ = pending_held_;
  // pending_held_ is kept: it is a state that lasts until PointerUp.
  pending_down_ = pending_up_ = false;
  delta_ = position_ - frame_start_position_;
  frame_start_position_ = position_;
}

}  // namespace ds
