/*
 * Filters host mouse and finger events down to a single press, drag and release for Input. Press
 * records an owner, and Handle passes on only that owner's moves and release until Reset frees the
 * pointer. A diverted press takes ownership too, so its drag and release are swallowed.
 */
#include "platform/pointer_router.h"

namespace ds {

void PointerRouter::Press(const HostPointerEvent& e, const Letterbox& box, Input& input, Owner owner) {
  std::optional<Vec2> screen = box.WindowToScreen(e.windowPixels, false);
  if (!screen) return;
  owner_ = owner;
  finger_ = e.finger;
  // Flips y for the hook: on a canvas 720 high, screen y 700 becomes 20 from the top.
  diverted_ = divertPress && divertPress({screen->x, box.canvas.y - screen->y});
  if (!diverted_) input.PointerDown(*screen);
}

void PointerRouter::Handle(const HostPointerEvent& e, const Letterbox& box, Input& input) {
  if (e.source == HostPointerEvent::Source::SyntheticMouse) return;  // the finger already reported it
  const Owner from = e.source == HostPointerEvent::Source::Finger ? Owner::Finger : Owner::Mouse;
  if (from == Owner::Mouse && e.button != 1) return;
  switch (e.kind) {
    case HostPointerEvent::Kind::Down:
      if (owner_ == Owner::None) Press(e, box, input, from);
      return;
    case HostPointerEvent::Kind::Move:
      if (owner_ == from && (from == Owner::Mouse || e.finger == finger_) && !diverted_)
        input.PointerMove(*box.WindowToScreen(e.windowPixels, true));  // drags may leave the canvas
      return;
    case HostPointerEvent::Kind::Up:
      if (owner_ != from || (from == Owner::Finger && e.finger != finger_)) return;
      if (!diverted_) input.PointerUp(*box.WindowToScreen(e.windowPixels, true));
      Reset();
      return;
  }
}

}  // namespace ds
