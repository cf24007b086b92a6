/*
 * Turns the primary pointer's state into at most one Finger record per frame and hands it to the
 * listening components. BeforeUpdate builds the record and Dispatch passes it on;
 * InjectFingerUpdate makes a record from a scaled delta and goes through the same Dispatch.
 * Components join the list in OnEnable and leave it in OnDisable. During delivery, listeners and
 * handlers are only appended or nulled, and the empty slots are erased after the loop.
 */
#include "platform/gesture.h"

#include <algorithm>

namespace ds {

Vec2 ScaleScreenDelta(Vec2 pixel_delta, int screen_height) {
  // On a screen 1920 high the factor is 960 / 1920 = 0.5, so a move of 100 pixels becomes 50.
  float height = screen_height > 0 ? static_cast<float>(screen_height) : kGestureReferenceHeight;
  return pixel_delta * (kGestureReferenceHeight / height);
}

// FingerUpdateEvents ----------------------------------------------------------------

int FingerUpdateEvents::AddHandler(Handler handler) {
  int token = next_token_++;
  handlers_.push_back({token, std::move(handler)});
  return token;
}

void FingerUpdateEvents::RemoveHandler(int token) {
  // Erasing here would shift the entries under a running Deliver loop, which would then skip one.
  for (Entry& e : handlers_)
    if (e.token == token) e.handler = nullptr;  // erased after the next delivery
}

bool FingerUpdateEvents::Deliver(const Finger& finger) {
  if (!IsActiveAndEnabled()) return false;
  if (ignoreDown && finger.down) return false;
  if (ignoreStationary && finger.screenDelta == Vec2{}) return false;
  // A handler may destroy this component; self then tests false and the loop must leave without
  // touching handlers_ again.
  Ref<FingerUpdateEvents> self(this);
  // The size is read on each pass, so a handler added by another handler gets this same finger,
  // and growth of the vector does no harm to an index.
  for (size_t i = 0; i < handlers_.size(); ++i) {
    if (!handlers_[i].handler) continue;
    Handler call = handlers_[i].handler;  // the handler may remove itself
    call(finger);
    if (!self) return true;
  }
  std::erase_if(handlers_, [](const Entry& e) { return !e.handler; });
  return true;
}

void FingerUpdateEvents::OnEnable() { GestureSystem::Current().Register(*this); }
void FingerUpdateEvents::OnDisable() {
  if (Runtime::HasCurrent()) GestureSystem::Current().Unregister(*this);
}

// GestureSystem ---------------------------------------------------------------------

GestureSystem& GestureSystem::Current() { return Runtime::Current().System<GestureSystem>(); }

void GestureSystem::Register(FingerUpdateEvents& events) {
  for (const auto& r : listeners_)
    if (r.Get() == &events) return;
  listeners_.emplace_back(&events);
}

void GestureSystem::Unregister(FingerUpdateEvents& events) {
  for (auto& r : listeners_)
    if (r.Get() == &events) r = nullptr;
}

int GestureSystem::Dispatch(const Finger& finger) {
  int taken = 0;
  // Index loop: a handler may enable another listener (appended) or disable one (nulled).
  for (size_t i = 0; i < listeners_.size(); ++i)
    if (FingerUpdateEvents* events = listeners_[i].Get()) taken += events->Deliver(finger) ? 1 : 0;
  std::erase_if(listeners_, [](const Ref<FingerUpdateEvents>& r) { return !r; });
  return taken;
}

void GestureSystem::BeforeUpdate() {
  Runtime& rt = Runtime::Current();
  const Input& input = rt.input();
  bool down = input.GetPointerDown();
  bool held = input.GetPointer();
  bool up = input.GetPointerUp();
  if (!down && !held && !up) {
    finger_active_ = false;
    return;
  }
  Vec2 position = input.pointerPosition();
  // A pointer already held when no finger is active also starts a new record; otherwise its first
  // delta would be measured from an old position.
  if (down || !finger_active_) {
    // A new finger: no movement yet, whatever the pointer did before the press.
    finger_ = Finger{};
    finger_.lastScreenPosition = position;
    finger_.down = true;
    pressed_at_ = rt.time().unscaledTime;
  } else {
    finger_.lastScreenPosition = finger_.screenPosition;
    finger_.down = false;
  }
  finger_.screenPosition = position;
  finger_.screenDelta = position - finger_.lastScreenPosition;
  finger_.scaledDelta = ScaleScreenDelta(finger_.screenDelta, rt.screen().height);
  // A release followed by a new press within the frame leaves held set, so the finger does not
  // end.
  finger_.up = up && !held;
  finger_.age = static_cast<float>(rt.time().unscaledTime - pressed_at_);
  // Set before Dispatch, so handlers of the release record already see fingerActive() as false.
  finger_active_ = !finger_.up;
  Dispatch(finger_);
}

int GestureSystem::InjectFingerUpdate(Vec2 scaled_delta) {
  Runtime& rt = Runtime::Current();
  Finger f;
  f.index = 0;
  f.screenPosition = finger_active_ ? finger_.screenPosition : Vec2{};
  // The inverse of ScaleScreenDelta: at height 1920 a scaled 50 becomes 100 pixels. finger_ stays
  // untouched, so the real pointer's next delta is unaffected.
  float height = rt.screen().height > 0 ? static_cast<float>(rt.screen().height) : kGestureReferenceHeight;
  f.screenDelta = scaled_delta * (height / kGestureReferenceHeight);
  f.lastScreenPosition = f.screenPosition - f.screenDelta;
  f.scaledDelta = scaled_delta;
  f.injected = true;
  return Dispatch(f);
}

}  // namespace ds
