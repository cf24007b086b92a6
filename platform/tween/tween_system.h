// Owns and advances every tween of a runtime: `Runtime::Current().System<TweenSystem>()`.
//
// Tweens sit in pooled slots (chunks that never move, so callbacks may create tweens
// while others advance). Creating a tween may allocate (its callbacks, a sequence's
// list); advancing running tweens never does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/runtime.h"
#include "platform/tween/tween.h"

namespace ds::tween {

struct TweenSlot;

class TweenSystem : public RuntimeSystem {
 public:
  TweenSystem();
  ~TweenSystem() override;

  // The current runtime's system (created on first use).
  static TweenSystem& Current();

  void AfterUpdate() override;
  void OnSceneUnloading(Scene& scene) override;

  // Advances every running tween by these amounts (AfterUpdate passes the frame's times).
  void Advance(float scaled_delta, float unscaled_delta);

  size_t ActiveCount() const;
  // Grows the pool up front so a burst of new tweens does not allocate mid-run.
  void Reserve(size_t tweens);

  Ease defaultEase() const { return default_ease_; }
  void SetDefaultEase(Ease ease) { default_ease_ = ease; }

  // used by the handles and factories in tween.h
  TweenSlot* Resolve(TweenId id);
  TweenSlot& Create();
  TweenId IdOf(const TweenSlot& slot) const;
  void KillSlot(TweenSlot& slot, bool complete);
  int KillTarget(ObjectId target, bool complete);
  int KillAllTweens(bool complete);
  bool HasTweensOf(ObjectId target);
  void KillPunches(ObjectId target);  // completes running punch-scales of this object
  void AdoptIntoSequence(TweenSlot& sequence, TweenSlot& child, float at);

 private:
  struct Pool;
  std::unique_ptr<Pool> pool_;
  Ease default_ease_ = kDefaultEase;
};

}  // namespace ds::tween
