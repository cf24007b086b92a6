// The game's tweens: short timed changes of a transform or any value.
//
//   ds::tween::Move(coin.transform(), target, 0.75f).SetEase(Ease::OutQuad).OnComplete([...] {...});
//   auto seq = ds::tween::NewSequence();
//   seq.Append(ds::tween::MoveY(cam, y0, 2)).Append(ds::tween::MoveZ(cam, z, 2)).OnComplete(...);
//
// Tweens live in the current runtime's TweenSystem and advance after every frame's
// Update on scaled game time (SetUnscaled for real time). A "to" tween reads its start
// value when it starts (after its delay, or when a sequence reaches it), so tweens
// queued in a sequence carry on from wherever the previous one left the object.
//
// Lifetime: a tween ends when it completes or is killed; its handle then tests false and
// every call on it is ignored. A tween whose target (the transform's object, or the link
// given to To/SetLink) is destroyed stops quietly, without its callbacks. A tween with
// neither target nor link belongs to the scene and is dropped when a scene is unloaded.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/math.h"
#include "platform/object_ref.h"
#include "platform/tween/ease.h"

namespace ds {
class Transform;
}

namespace ds::tween {

enum class LoopType {
  Restart,  // each loop plays from the start again
  Yoyo,     // every other loop plays backwards
};

// Process-wide unique, so a handle from an ended tween (or an old runtime) never
// matches a newer tween that reuses its storage.
struct TweenId {
  uint32_t slot = 0;
  uint32_t generation = 0;
  constexpr bool operator==(const TweenId&) const = default;
};

// Shared handle surface; Self is the handle type so chains keep their type.
template <class Self>
class TweenHandle {
 public:
  // Alive: neither completed nor killed.
  bool IsActive() const;
  explicit operator bool() const { return IsActive(); }
  bool IsPlaying() const;  // active, not paused and past its delay
  float Duration() const;  // one loop, without the delay
  float Elapsed() const;   // time into the current loop
  int CompletedLoops() const;

  Self& SetEase(Ease ease);
  Self& SetDelay(float seconds);
  // count -1 loops for ever (it never completes on its own); 1 plays once.
  Self& SetLoops(int count, LoopType type = LoopType::Restart);
  // Advance on real time instead of scaled game time (menus while the game is paused).
  Self& SetUnscaled(bool unscaled = true);
  // Stop quietly when this object is destroyed (components capturing `this` in callbacks).
  Self& SetLink(const Object& link);
  Self& OnStart(std::function<void()> callback);
  Self& OnStepComplete(std::function<void()> callback);  // after each loop
  Self& OnComplete(std::function<void()> callback);
  Self& Pause();
  Self& Play();

  // Ends the tween. With complete = true it first jumps to its end values and runs its
  // completion callback (a sequence also runs the callbacks it has not reached yet).
  void Kill(bool complete = false);
  void Complete() { Kill(true); }

  TweenId id() const { return id_; }

 protected:
  TweenHandle() = default;
  explicit TweenHandle(TweenId id) : id_(id) {}
  TweenId id_;
};

class Tween : public TweenHandle<Tween> {
 public:
  Tween() = default;
  explicit Tween(TweenId id) : TweenHandle(id) {}
};

// A timeline of tweens and callbacks. Tweens handed to a sequence stop running on their
// own and play when the sequence reaches them; a sequence itself plays linearly (its
// tweens keep their own eases) unless SetEase is called on it.
class Sequence : public TweenHandle<Sequence> {
 public:
  Sequence() = default;
  explicit Sequence(TweenId id) : TweenHandle(id) {}
  operator Tween() const { return Tween(id_); }

  Sequence& Append(Tween tween);          // after everything so far
  Sequence& Join(Tween tween);            // together with the last appended or joined tween
  Sequence& Insert(float at_seconds, Tween tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float at_seconds, std::function<void()> callback);
};

// transforms (world position unless Local*)
Tween Move(Transform& transform, Vec3 to, float duration);
Tween MoveX(Transform& transform, float to, float duration);
Tween MoveY(Transform& transform, float to, float duration);
Tween MoveZ(Transform& transform, float to, float duration);
Tween LocalMove(Transform& transform, Vec3 to, float duration);
Tween LocalMoveX(Transform& transform, float to, float duration);
Tween LocalMoveY(Transform& transform, float to, float duration);
Tween LocalMoveZ(Transform& transform, float to, float duration);
Tween Scale(Transform& transform, Vec3 to, float duration);  // local scale
Tween Scale(Transform& transform, float to, float duration);
// Turns to the rotation with these Euler angles (degrees) the short way round.
Tween Rotate(Transform& transform, Vec3 euler_degrees, float duration);
Tween LocalRotate(Transform& transform, Vec3 euler_degrees, float duration);

// Kicks the local scale by `punch` and springs back to where it started. vibrato is the
// number of swings; elasticity (0..1) is how far the swings go back past the start.
// A punch started while another punch-scale of the same object runs first completes the
// old one, so repeated punches never leave the object inflated.
Tween PunchScale(Transform& transform, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

// Any value through a getter and a setter (UI colours, material colours, fills).
// Pass the object that owns the value as `link` so the tween stops with it.
Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration,
         const Object* link = nullptr);
Tween To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to, float duration,
         const Object* link = nullptr);
Tween To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to, float duration,
         const Object* link = nullptr);
Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration,
         const Object* link = nullptr);

// Runs `callback` after `seconds` of game time (a tween with nothing to move).
Tween DelayedCall(float seconds, std::function<void()> callback);

Sequence NewSequence();

// Every tween of this object (or this transform's object), sequences that move it included.
// Returns how many were killed.
int Kill(const Object& target, bool complete = false);
int Kill(const Transform& target, bool complete = false);
int KillAll(bool complete = false);
bool IsTweening(const Object& target);

// Puts the library back to its start-up settings (default ease); running tweens stay.
void Init();

}  // namespace ds::tween
