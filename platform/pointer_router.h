// Mouse and touch as the game's one primary pointer, for any windowed host. Platforms
// also report every touch as a synthetic mouse event; those are dropped so one tap is
// one press. The first finger down owns the pointer until it lifts; other fingers and
// other mouse buttons are ignored. A press on the letterbox bars is not a press.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/input.h"
#include "platform/render/letterbox.h"

namespace ds {

struct HostPointerEvent {
  enum class Kind { Down, Move, Up };
  enum class Source { Mouse, SyntheticMouse, Finger };
  Kind kind = Kind::Down;
  Source source = Source::Mouse;
  int button = 1;         // mouse: 1 left, 2 middle, 3 right
  int64_t finger = 0;     // finger id
  Vec2 windowPixels;      // physical drawable pixels, top-left origin
};

class PointerRouter {
 public:
  void Handle(const HostPointerEvent& event, const Letterbox& box, Input& input);

  // Presses offered here first; when it returns true the press and its drag and release
  // stay away from the game (the debug overlay's picking). Canvas pixels, y down.
  std::function<bool(Vec2 canvas_point)> divertPress;

  bool held() const { return owner_ != Owner::None; }
  // Forgets the press in progress (focus lost); the host releases the game's pointer.
  void Reset() {
    owner_ = Owner::None;
    diverted_ = false;
  }

 private:
  enum class Owner { None, Mouse, Finger };
  void Press(const HostPointerEvent& event, const Letterbox& box, Input& input, Owner owner);
  Owner owner_ = Owner::None;
  int64_t finger_ = 0;
  bool diverted_ = false;
};

}  // namespace ds
