// Touch gestures on top of the primary pointer: per-finger update events.
//
// A finger is the primary pointer from the frame it is pressed to the frame it is
// released (both included). Every frame, before the components' Update, each enabled
// FingerUpdateEvents component calls its handlers once per finger with a Finger record.
//
// Scaled delta: the pixel movement since the finger's previous update, scaled to a
// reference screen 960 pixels high (delta × 960 / screen height), so a swipe across the
// same share of the screen gives the same number on every phone.
#pragma once

#include <functional>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/object_ref.h"
#include "platform/runtime.h"

namespace ds {

inline constexpr float kGestureReferenceHeight = 960;

// Pixel delta -> screen-size-independent delta. A non-positive height counts as the
// reference height.
Vec2 ScaleScreenDelta(Vec2 pixel_delta, int screen_height);

struct Finger {
  int index = 0;               // 0: the primary pointer
  Vec2 screenPosition;         // logical pixels, bottom-left origin, y up
  Vec2 lastScreenPosition;     // at the previous update
  Vec2 screenDelta;            // screenPosition − lastScreenPosition
  Vec2 scaledDelta;            // screenDelta scaled as described above
  bool down = false;           // pressed this frame (delta is zero)
  bool up = false;             // released this frame
  float age = 0;               // unscaled seconds since the press
  bool injected = false;       // made by a script, not the pointer
};

class FingerUpdateEvents : public Component {
 public:
  FingerUpdateEvents() = default;
  // A copy keeps the settings but not the handlers: they were bound to other objects.
  FingerUpdateEvents(const FingerUpdateEvents& other)
      : Component(other), ignoreStationary(other.ignoreStationary), ignoreDown(other.ignoreDown) {}

  // content: skip updates in which the finger did not move
  bool ignoreStationary = false;
  // content: skip the press frame (its delta is always zero)
  bool ignoreDown = false;

  using Handler = std::function<void(const Finger&)>;
  int AddHandler(Handler handler);
  void RemoveHandler(int token);

  // Calls the handlers with this finger if the settings let it through; false if not.
  bool Deliver(const Finger& finger);

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Entry {
    int token;
    Handler handler;
  };
  std::vector<Entry> handlers_;
  int next_token_ = 1;
};

class GestureSystem : public RuntimeSystem {
 public:
  static GestureSystem& Current();

  void BeforeUpdate() override;

  // Hands one finger update with this scaled delta to every enabled FingerUpdateEvents
  // now (the scripts' `finger DX DY`); the next fixed step sees its effect. Returns how
  // many components took it (0: nothing is listening).
  int InjectFingerUpdate(Vec2 scaled_delta);

  // FingerUpdateEvents register while enabled.
  void Register(FingerUpdateEvents& events);
  void Unregister(FingerUpdateEvents& events);

  // The primary finger's last record (for the debug overlay).
  const Finger& primary() const { return finger_; }
  bool fingerActive() const { return finger_active_; }

 private:
  int Dispatch(const Finger& finger);

  std::vector<Ref<FingerUpdateEvents>> listeners_;
  Finger finger_;
  bool finger_active_ = false;
  double pressed_at_ = 0;
};

}  // namespace ds
