/*
 * Runs a state machine that moves an object through timed poses and tells listeners about events
 * and finished states. Each Advance adds time, fires the events passed over, then takes
 * transitions until the state settles, and poses the transform. EnterState is the single way into
 * a state, used by Play, by transitions and for the entry state. Handlers run in the middle of
 * this work and may switch state or destroy the animator, so the code looks the current state up
 * again by name and checks a Ref to itself after calling out.
 */
#include "platform/animator.h"

#include <algorithm>

#include "platform/inspector.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/scene_object.h"

namespace ds {
namespace {

bool Holds(AnimatorCondition condition, int actual, int wanted) {
  switch (condition) {
    case AnimatorCondition::Equals: return actual == wanted;
    case AnimatorCondition::NotEquals: return actual != wanted;
    case AnimatorCondition::Greater: return actual > wanted;
    case AnimatorCondition::Less: return actual < wanted;
  }
  return false;
}

// A state never takes more than this many transitions in one frame, so two states
// that point at each other unconditionally cannot lock the frame.
constexpr int kMaxTransitionsPerFrame = 8;

}  // namespace

// Handlers are left out on purpose, and next_token_ starts again at 1, so tokens from the original
// mean nothing to the copy.
Animator::Animator(const Animator& other)
    : Component(other),
      states(other.states),
      entryState(other.entryState),
      speed(other.speed),
      parameters_(other.parameters_),
      current_name_(other.current_name_),
      state_time_(other.state_time_),
      end_reported_(other.end_reported_),
      fresh_(other.fresh_) {}

void Animator::SetInteger(std::string_view name, int value) {
  for (auto& [key, v] : parameters_) {
    if (key == name) {
      v = value;
      return;
    }
  }
  parameters_.emplace_back(std::string(name), value);
}

int Animator::GetInteger(std::string_view name) const {
  for (const auto& [key, v] : parameters_)
    if (key == name) return v;
  return 0;
}

const AnimatorState* Animator::FindState(std::string_view name) const {
  for (const AnimatorState& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

void Animator::Play(std::string_view state) {
  const AnimatorState* s = FindState(state);
  if (!s) {
    log::Warn("animator on '{}': no state '{}'", gameObject().name(), state);
    return;
  }
  EnterState(*s);
}

float Animator::normalizedTime() const {
  const AnimatorState* s = Current();
  if (!s || s->duration <= 0) return 1;
  return state_time_ / s->duration;
}

int Animator::AddStateEndHandler(StateHandler handler, std::string state_filter) {
  // One counter serves both kinds of handler, so a token is not shared between a state-end handler
  // and an event handler.
  int token = next_token_++;
  handlers_.push_back({token, std::move(state_filter), std::move(handler)});
  return token;
}

void Animator::RemoveStateEndHandler(int token) {
  // Blank the handler rather than erase: removal may happen while handlers are called.
  for (Handler& h : handlers_)
    if (h.token == token) h.handler = nullptr;
}

void Animator::RaiseStateEnd(const std::string& state) {
  std::string name = state;  // a handler may switch the state under us
  Ref<Animator> self(this);
  for (size_t i = 0; i < handlers_.size(); ++i) {
    if (!handlers_[i].handler) continue;
    if (!handlers_[i].filter.empty() && handlers_[i].filter != name) continue;
    // Called through a copy: the handler may add another, which can reallocate handlers_, or
    // remove itself, which blanks the stored function while it is running.
    StateHandler call = handlers_[i].handler;
    call(name);
    if (!self) return;
  }
  std::erase_if(handlers_, [](const Handler& h) { return !h.handler; });
}

int Animator::AddEventHandler(EventHandler handler) {
  int token = next_token_++;
  event_handlers_.emplace_back(token, std::move(handler));
  return token;
}

void Animator::RemoveEventHandler(int token) {
  for (auto& [t, h] : event_handlers_)
    if (t == token) h = nullptr;
}

// Returns false only when a handler destroyed the animator; the caller must then return without
// touching any member. A handler that changes the state ends the loop but still gives true.
bool Animator::FireEvents(const AnimatorState& state, float from, float to) {
  if (state.events.empty()) return true;
  Ref<Animator> self(this);
  bool include_from = fresh_;
  fresh_ = false;
  for (const AnimatorEvent& e : state.events) {
    // The open lower end keeps an event from firing twice: steps 0 to 0.5 and 0.5 to 1 both touch
    // an event at 0.5, but only the first fires it. An event at time 0 would then never fire,
    // hence the extra case right after entering.
    bool hit = (e.time > from || (include_from && e.time == from)) && e.time <= to;
    if (!hit) continue;
    for (size_t i = 0; i < event_handlers_.size(); ++i) {
      if (!event_handlers_[i].second) continue;
      EventHandler call = event_handlers_[i].second;
      call(e.name);
      if (!self) return false;
    }
    if (current_name_ != state.name) return true;  // a handler moved the animator on
  }
  std::erase_if(event_handlers_, [](const auto& h) { return !h.second; });
  return true;
}

// All fields and the pose are set before the end of the old state is raised, so handlers see the
// new state and may call Play themselves. A state that already reported its end is not reported
// again on leaving.
void Animator::EnterState(const AnimatorState& state) {
  std::string leaving = current_name_;
  bool report_exit = !leaving.empty() && !end_reported_;
  current_name_ = state.name;
  state_time_ = 0;
  end_reported_ = false;
  fresh_ = true;
  ApplyPose(state);
  if (report_exit) RaiseStateEnd(leaving);
}

// The first transition in list order that qualifies wins, so order is priority. A parameter never
// set compares as 0. True means a state was entered, but handlers run by EnterState may since have
// moved on or destroyed the animator.
bool Animator::TryTransitions(const AnimatorState& state, bool at_end) {
  for (const AnimatorTransition& t : state.transitions) {
    if (t.atEnd && !at_end) continue;
    if (!t.parameter.empty() && !Holds(t.condition, GetInteger(t.parameter), t.value)) continue;
    const AnimatorState* next = FindState(t.to);
    if (!next) {
      log::Warn("animator on '{}': transition to unknown state '{}'", gameObject().name(), t.to);
      continue;
    }
    EnterState(*next);
    return true;
  }
  return false;
}

void Animator::ApplyPose(const AnimatorState& state) {
  if (state.keyframes.empty()) return;
  const auto& keys = state.keyframes;
  float t = state_time_;
  // Find the pair of keyframes around t; before the first or after the last, hold it.
  size_t next = 0;
  while (next < keys.size() && keys[next].time <= t) ++next;
  // With keys at 0 and 2 and t at 0.5, next is 1, so a is the key at 0, b the key at 2 and f is
  // 0.25. Outside the keys a and b are the same key, the span is 0 and f becomes 1. The search
  // relies on keys sorted by time.
  const AnimatorKeyframe& a = keys[next == 0 ? 0 : next - 1];
  const AnimatorKeyframe& b = keys[next < keys.size() ? next : keys.size() - 1];
  float span = b.time - a.time;
  float f = span > 0 ? mathf::Clamp01((t - a.time) / span) : 1.0f;
  Transform& tr = transform();
  // A part moves only if both keys set it; otherwise the transform keeps what it had.
  if (a.hasPosition && b.hasPosition) tr.SetLocalPosition(mathf::LerpUnclamped(a.localPosition, b.localPosition, f));
  if (a.hasEuler && b.hasEuler) tr.SetLocalEulerAngles(mathf::LerpUnclamped(a.localEuler, b.localEuler, f));
  if (a.hasScale && b.hasScale) tr.SetLocalScale(mathf::LerpUnclamped(a.localScale, b.localScale, f));
}

void Animator::Advance(float dt) {
  if (current_name_.empty()) {
    if (states.empty()) return;
    const AnimatorState* entry = entryState.empty() ? &states.front() : FindState(entryState);
    // An entry name that matches no state falls back to the first one.
    if (!entry) entry = &states.front();
    EnterState(*entry);
  }
  Ref<Animator> self(this);
  if (const AnimatorState* s = Current()) {
    float before = state_time_;
    state_time_ += dt * speed;
    // For a loop of length 1 going from 0.9 to 1.2, events are fired up to 1.0 first and then from
    // 0 to 0.2. The time itself is wrapped further down, after the transitions.
    if (s->loop && s->duration > 0 && state_time_ >= s->duration) {
      // The pass ends and the next one begins within this frame.
      if (!FireEvents(*s, before, s->duration)) return;
      // Skipped if a handler switched state, because the leftover time belongs to the old one.
      if (current_name_ == s->name) {
        fresh_ = true;
        if (!FireEvents(*s, 0, state_time_ - s->duration)) return;
      }
    } else if (!FireEvents(*s, before, s->loop ? state_time_ : std::min(state_time_, s->duration))) {
      return;
    }
  }
  for (int hops = 0; hops < kMaxTransitionsPerFrame; ++hops) {
    const AnimatorState* s = Current();
    if (!s) return;
    // Taken before a loop's time is wrapped, so a looping state can also leave through an atEnd
    // transition.
    bool at_end = state_time_ >= s->duration;
    if (TryTransitions(*s, at_end)) {
      if (!self) return;
      continue;
    }
    if (at_end) {
      if (s->loop && s->duration > 0) {
        while (state_time_ >= s->duration) state_time_ -= s->duration;
      } else {
        state_time_ = s->duration;  // a finished state holds its last moment
      }
      // Reported once: later frames find the flag set and just hold the pose. The pose is applied
      // first so that handlers see the object at its final position.
      if (!s->loop && !end_reported_) {
        end_reported_ = true;
        ApplyPose(*s);
        RaiseStateEnd(s->name);
        if (!self) return;
        continue;  // a handler may have changed a parameter that leads on
      }
    }
    ApplyPose(*s);
    return;
  }
}

void Animator::OnEnable() {
  // Switching an animator back on replays it from its entry state.
  current_name_.clear();
  state_time_ = 0;
  end_reported_ = false;
  fresh_ = true;
}

void Animator::Update() { Advance(Time().deltaTime); }

void Animator::Inspect(Inspector& out) const {
  out.Field("state", std::string_view(current_name_));
  out.Field("stateTime", state_time_);
  for (const auto& [key, v] : parameters_) out.Field(key, v);
}

}  // namespace ds
