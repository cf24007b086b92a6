// A small state machine for scene animations (trucks, drivers, cameras).
//
// States are data: a name, a length, whether it loops, the transitions that leave it
// (chosen by integer parameters) and optional keyframes that pose the object. The
// animator runs in the frame phase while it is enabled; switching it off freezes it and
// switching it on again restarts it from its entry state (parameters are kept), which
// is how the game "restarts" an animation.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace ds {

enum class AnimatorCondition { Equals, NotEquals, Greater, Less };

struct AnimatorTransition {
  std::string to;                 // target state
  std::string parameter;          // empty: no condition
  AnimatorCondition condition = AnimatorCondition::Equals;
  int value = 0;
  // Only taken once the state has played to its end (otherwise at any time).
  bool atEnd = false;
};

// A pose at a time into the state; only the parts that are set are applied.
struct AnimatorKeyframe {
  float time = 0;
  bool hasPosition = false, hasEuler = false, hasScale = false;
  Vec3 localPosition, localEuler, localScale{1, 1, 1};
};

// A named moment inside a state ("the driver reaches the screw"); fires on every pass.
struct AnimatorEvent {
  float time = 0;
  std::string name;
};

struct AnimatorState {
  std::string name;
  float duration = 1;  // seconds of one play-through
  bool loop = false;
  std::vector<AnimatorTransition> transitions;
  std::vector<AnimatorKeyframe> keyframes;  // sorted by time
  std::vector<AnimatorEvent> events;
};

class Animator : public Component {
 public:
  Animator() = default;
  // A copy plays the same states from where the original is, without its handlers
  // (they were bound to the original's neighbours).
  Animator(const Animator& other);

  // content
  std::vector<AnimatorState> states;
  std::string entryState;  // empty: the first state
  float speed = 1;

  // parameters (unknown names read as 0)
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;

  // Jumps to a state now (time 0); an unknown name is logged and ignored.
  void Play(std::string_view state);
  const std::string& currentState() const { return current_name_; }
  bool IsInState(std::string_view state) const { return current_name_ == state; }
  float stateTime() const { return state_time_; }
  float normalizedTime() const;  // 0..1 through the state (grows past 1 for loops)

  // A state that finishes: a non-looping state reaching its end, or any state being left.
  // Handlers get the state's name; an empty filter hears every state.
  using StateHandler = std::function<void(std::string_view state)>;
  int AddStateEndHandler(StateHandler handler, std::string state_filter = {});
  void RemoveStateEndHandler(int token);

  // Animation events of the states, by name.
  using EventHandler = std::function<void(std::string_view event)>;
  int AddEventHandler(EventHandler handler);
  void RemoveEventHandler(int token);

  // Advances by dt seconds (Update passes the frame's scaled time).
  void Advance(float dt);

  void OnEnable() override;
  void Update() override;
  void Inspect(Inspector& out) const override;

 private:
  const AnimatorState* FindState(std::string_view name) const;
  const AnimatorState* Current() const { return FindState(current_name_); }
  void EnterState(const AnimatorState& state);
  bool TryTransitions(const AnimatorState& state, bool at_end);
  void RaiseStateEnd(const std::string& state);
  void ApplyPose(const AnimatorState& state);
  // Fires the events with from < time <= to (from itself too right after entering).
  bool FireEvents(const AnimatorState& state, float from, float to);

  struct Handler {
    int token;
    std::string filter;
    StateHandler handler;
  };
  std::vector<std::pair<std::string, int>> parameters_;
  std::vector<Handler> handlers_;
  std::vector<std::pair<int, EventHandler>> event_handlers_;
  int next_token_ = 1;
  std::string current_name_;
  float state_time_ = 0;
  bool end_reported_ = false;
  bool fresh_ = true;  // no time has passed in this state yet
};

}  // namespace ds
