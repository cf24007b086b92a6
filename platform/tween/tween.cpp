// Handles and the short factory calls of tween.h.
#include "platform/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/tween/tween_slot.h"
#include "platform/tween/tween_system.h"

namespace ds::tween {
namespace {

TweenSlot* Find(TweenId id) {
  // Asking for a current runtime first lets a handle be used when there is none: it then reads as
  // ended, as it does for an id whose generation no longer matches.
  if (id.slot == 0 || !Runtime::HasCurrent()) return nullptr;
  return TweenSystem::Current().Resolve(id);
}

float SafeDuration(float duration) {
  // NaN fails the first comparison and infinity the second, so both end up as 0 along with
  // negative values. Delays and sequence times pass through here too.
  if (duration >= 0 && std::isfinite(duration)) return duration;
  log::Warn("tween: bad duration {}, using 0", duration);
  return 0;
}

// The slot is already in the running list when this returns, but it first moves in a later Advance
// pass, so the caller can still fill in the rest.
TweenSlot& NewSlot(TweenKind kind, float duration) {
  TweenSlot& s = TweenSystem::Current().Create();
  s.kind = kind;
  s.duration = SafeDuration(duration);
  return s;
}

Tween HandleOf(TweenSlot& s) { return Tween(TweenSystem::Current().IdOf(s)); }

void Store(float* dst, Vec3 v) { dst[0] = v.x, dst[1] = v.y, dst[2] = v.z; }
void Store(float* dst, Quat q) { dst[0] = q.x, dst[1] = q.y, dst[2] = q.z, dst[3] = q.w; }

// Only the end value is stored; the start is read by Capture when the tween begins. The target is
// kept as an object id, not a pointer, so a destroyed object can be noticed. Mask bits 1, 2 and 4
// stand for x, y and z.
Tween TransformTween(TweenKind kind, Transform& transform, Vec3 to, uint8_t mask, float duration) {
  TweenSlot& s = NewSlot(kind, duration);
  s.target = transform.gameObject().Id();
  s.axisMask = mask;
  Store(s.to, to);
  return HandleOf(s);
}

// `to` must hold `dims` floats, which are copied here, so callers may pass a local array.
// Components beyond `dims` stay 0 in the slot.
Tween ValueTween(int dims, std::function<void(float*)> get, std::function<void(const float*)> set, const float* to,
                 float duration, const Object* link) {
  TweenSlot& s = NewSlot(TweenKind::Value, duration);
  s.dims = dims;
  s.get = std::move(get);
  s.set = std::move(set);
  for (int i = 0; i < dims; ++i) s.to[i] = to[i];
  if (link) s.link = link->Id();
  return HandleOf(s);
}

}  // namespace

// handles -------------------------------------------------------------------------

template <class Self>
bool TweenHandle<Self>::IsActive() const {
  return Find(id_) != nullptr;
}

template <class Self>
bool TweenHandle<Self>::IsPlaying() const {
  TweenSlot* s = Find(id_);
  // Only the initial delay counts as waiting here; delayLeft drops to 0 in the pass that starts
  // the tween.
  return s && !s->paused && s->delayLeft <= 0;
}

template <class Self>
float TweenHandle<Self>::Duration() const {
  TweenSlot* s = Find(id_);
  return s ? s->duration : 0;
}

template <class Self>
float TweenHandle<Self>::Elapsed() const {
  TweenSlot* s = Find(id_);
  return s ? s->position : 0;
}

template <class Self>
int TweenHandle<Self>::CompletedLoops() const {
  TweenSlot* s = Find(id_);
  return s ? s->completedLoops : 0;
}

template <class Self>
Self& TweenHandle<Self>::SetEase(Ease ease) {
  if (TweenSlot* s = Find(id_)) s->ease = ease;
  return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenHandle<Self>::SetDelay(float seconds) {
  if (TweenSlot* s = Find(id_)) {
    s->delay = SafeDuration(seconds);
    // Before the start this sets the whole wait anew, even if part of the old one has passed.
    // After the start the wait is over, and only the stored delay changes, which FullDuration
    // still adds in.
    if (!s->started) s->delayLeft = s->delay;
  }
  return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenHandle<Self>::SetLoops(int count, LoopType type) {
  if (TweenSlot* s = Find(id_)) {
    // -1 is the one accepted negative count and means endless; 0, -2 and lower are turned into 1.
    if (count == 0 || count < -1) {
      log::Warn("tween: loop count {} makes no sense, playing once", count);
      count = 1;
    }
    s->loops = count;
    s->loopType = type;
  }
  return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenHandle<Self>::SetUnscaled(bool unscaled) {
  // Read only for tweens that Advance drives itself. A child of a sequence follows the timeline of
  // that sequence, whichever clock it was given.
  if (TweenSlot* s = Find(id_)) s->unscaled = unscaled;
  return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenHandle<Self>::SetLink(const Object& link) {
  // Replaces an earlier link, including one passed to To. The target of a transform tween is kept
  // separately, and the tween needs both to be alive.
  if (TweenSlot* s = Find(id_)) s->link = link.Id();
  return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenHandle<Self>::OnStart(std::function<void()> callback) {
  // Runs once, after the start values have been captured, and not again for later loops. A second
  // call replaces the callback.
  if (TweenSlot* s = Find(id_)) s->onStart = std::move(callback);
  return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenHandle<Self>::OnStepComplete(std::function<void()> callback) {
  if (TweenSlot* s = Find(id_)) s->onStepComplete = std::move(callback);
  return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenHandle<Self>::OnComplete(std::function<void()> callback) {
  // There is one completion callback per tween, so this replaces the earlier one. On a DelayedCall
  // it replaces the delayed function itself, which sits in the same field.
  if (TweenSlot* s = Find(id_)) s->onComplete = std::move(callback);
  return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenHandle<Self>::Pause() {
  // A paused tween keeps its position and remaining delay, so Play carries on from there. The
  // timeline of a sequence doesn't look at this flag on its children.
  if (TweenSlot* s = Find(id_)) s->paused = true;
  return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenHandle<Self>::Play() {
  if (TweenSlot* s = Find(id_)) s->paused = false;
  return static_cast<Self&>(*this);
}

template <class Self>
void TweenHandle<Self>::Kill(bool complete) {
  if (TweenSlot* s = Find(id_)) TweenSystem::Current().KillSlot(*s, complete);
}

// The member templates are defined in this file, so other files can link only to the handle types
// instantiated here. A new handle type needs its own line.
template class TweenHandle<Tween>;
template class TweenHandle<Sequence>;

// sequences -----------------------------------------------------------------------

namespace {

// Returns the child's slot, or null when either side has ended or the tween already has a
// sequence. The self check is needed because a Sequence converts to a Tween. A refused tween keeps
// running on its own.
TweenSlot* Adoptable(TweenSlot* seq, Tween tween) {
  TweenSlot* child = Find(tween.id());
  if (!seq || !child) return nullptr;
  if (child == seq || child->inSequence) {
    log::Warn("tween: a tween can join one sequence once, and not itself");
    return nullptr;
  }
  return child;
}

}  // namespace

// Starts the tween where the timeline ends so far: tweens of 2 s and 1 s appended in turn start at
// 0 and 2, and the end moves to 3.
Sequence& Sequence::Append(Tween tween) {
  TweenSlot* seq = Find(id_);
  if (TweenSlot* child = Adoptable(seq, tween))
    TweenSystem::Current().AdoptIntoSequence(*seq, *child, seq->sequenceEnd);
  return *this;
}

// Uses the start of the last adopted tween, not its end. With tweens starting at 0 and 2, a joined
// 3 s tween also starts at 2 and pushes the end to 5.
Sequence& Sequence::Join(Tween tween) {
  TweenSlot* seq = Find(id_);
  if (TweenSlot* child = Adoptable(seq, tween))
    TweenSystem::Current().AdoptIntoSequence(*seq, *child, seq->lastItemStart);
  return *this;
}

// The inserted tween becomes the last item, so a Join that follows starts at `at_seconds` as well.
Sequence& Sequence::Insert(float at_seconds, Tween tween) {
  TweenSlot* seq = Find(id_);
  if (TweenSlot* child = Adoptable(seq, tween))
    TweenSystem::Current().AdoptIntoSequence(*seq, *child, SafeDuration(at_seconds));
  return *this;
}

// Adds no item, only room at the end. The last item's start is untouched, so a Join after an
// interval still lines up with the tween before it.
Sequence& Sequence::AppendInterval(float seconds) {
  if (TweenSlot* seq = Find(id_)) {
    seq->sequenceEnd += SafeDuration(seconds);
    seq->duration = seq->sequenceEnd;
  }
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (TweenSlot* seq = Find(id_)) InsertCallback(seq->sequenceEnd, std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float at_seconds, std::function<void()> callback) {
  if (TweenSlot* seq = Find(id_)) {
    // The item's child id keeps slot 0, which is how GotoTimeline tells a callback from a tween.
    SequenceItem item;
    item.start = SafeDuration(at_seconds);
    item.callback = std::move(callback);
    // A callback past the end lengthens the sequence, one before it changes nothing: with the end
    // at 3, a callback at 5 gives 5, one at 1 leaves 3.
    seq->sequenceEnd = std::max(seq->sequenceEnd, item.start);
    seq->items.push_back(std::move(item));
    seq->duration = seq->sequenceEnd;
  }
  return *this;
}

Sequence NewSequence() {
  TweenSlot& s = NewSlot(TweenKind::Sequence, 0);
  // The default ease would bend the timeline, and items would be reached at other times than their
  // start says.
  s.ease = Ease::Linear;
  return Sequence(TweenSystem::Current().IdOf(s));
}

// factories -----------------------------------------------------------------------

Tween Move(Transform& t, Vec3 to, float d) { return TransformTween(TweenKind::Position, t, to, 7, d); }
// The zeros for y and z are never written: the mask keeps the object's current values there, so a
// MoveX and a MoveY can run on one object together.
Tween MoveX(Transform& t, float x, float d) { return TransformTween(TweenKind::Position, t, {x, 0, 0}, 1, d); }
Tween MoveY(Transform& t, float y, float d) { return TransformTween(TweenKind::Position, t, {0, y, 0}, 2, d); }
Tween MoveZ(Transform& t, float z, float d) { return TransformTween(TweenKind::Position, t, {0, 0, z}, 4, d); }
Tween LocalMove(Transform& t, Vec3 to, float d) { return TransformTween(TweenKind::LocalPosition, t, to, 7, d); }
Tween LocalMoveX(Transform& t, float x, float d) { return TransformTween(TweenKind::LocalPosition, t, {x, 0, 0}, 1, d); }
Tween LocalMoveY(Transform& t, float y, float d) { return TransformTween(TweenKind::LocalPosition, t, {0, y, 0}, 2, d); }
Tween LocalMoveZ(Transform& t, float z, float d) { return TransformTween(TweenKind::LocalPosition, t, {0, 0, z}, 4, d); }
Tween Scale(Transform& t, Vec3 to, float d) { return TransformTween(TweenKind::Scale, t, to, 7, d); }
Tween Scale(Transform& t, float to, float d) { return Scale(t, Vec3{to, to, to}, d); }

// TransformTween stores only three floats, so the quaternion is written over its empty end value
// afterwards. Find can't return null here, as the tween was created on the line before.
Tween Rotate(Transform& t, Vec3 euler, float d) {
  Tween tween = TransformTween(TweenKind::Rotation, t, {}, 7, d);
  Store(Find(tween.id())->to, Quat::Euler(euler));
  return tween;
}

Tween LocalRotate(Transform& t, Vec3 euler, float d) {
  Tween tween = TransformTween(TweenKind::LocalRotation, t, {}, 7, d);
  Store(Find(tween.id())->to, Quat::Euler(euler));
  return tween;
}

Tween PunchScale(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
  TweenSystem& system = TweenSystem::Current();
  ObjectId target = t.gameObject().Id();
  // Settle a punch still running on this object first, or the new one would start
  // from the inflated scale and the object would creep bigger with every kick.
  system.KillPunches(target);
  TweenSlot& s = NewSlot(TweenKind::Punch, duration);
  s.target = target;
  s.punch = punch;
  // The number of swings divides the envelope in PunchOffset, so it is at least 1. A punch follows
  // its own curve, so SetEase doesn't change it.
  s.vibrato = vibrato < 1 ? 1 : vibrato;
  s.elasticity = mathf::Clamp01(elasticity);
  return HandleOf(s);
}

// The overloads wrap typed accessors into the float-array form the slot stores. The getter is
// called once, when the tween starts; the setter at every step. A missing getter means a start
// from 0, a missing setter that nothing is written.
Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration,
         const Object* link) {
  float end[1] = {to};
  return ValueTween(
      1, [g = std::move(getter)](float* v) { v[0] = g ? g() : 0; },
      [st = std::move(setter)](const float* v) { if (st) st(v[0]); }, end, duration, link);
}

Tween To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to, float duration,
         const Object* link) {
  float end[2] = {to.x, to.y};
  return ValueTween(
      2, [g = std::move(getter)](float* v) { Vec2 x = g ? g() : Vec2{}; v[0] = x.x, v[1] = x.y; },
      [st = std::move(setter)](const float* v) { if (st) st({v[0], v[1]}); }, end, duration, link);
}

Tween To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to, float duration,
         const Object* link) {
  float end[3] = {to.x, to.y, to.z};
  return ValueTween(
      3, [g = std::move(getter)](float* v) { Vec3 x = g ? g() : Vec3{}; v[0] = x.x, v[1] = x.y, v[2] = x.z; },
      [st = std::move(setter)](const float* v) { if (st) st({v[0], v[1], v[2]}); }, end, duration, link);
}

// Alpha is blended like the colour channels. Reading, writing and the end array must keep the same
// r, g, b, a order.
Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration,
         const Object* link) {
  float end[4] = {to.r, to.g, to.b, to.a};
  return ValueTween(
      4,
      [g = std::move(getter)](float* v) {
        Color c = g ? g() : Color{};
        v[0] = c.r, v[1] = c.g, v[2] = c.b, v[3] = c.a;
      },
      [st = std::move(setter)](const float* v) { if (st) st({v[0], v[1], v[2], v[3]}); }, end, duration, link);
}

// The wait is the tween's duration, not its delay, so Elapsed counts it. The callback is the
// completion callback: Kill(true) runs it early, a plain Kill drops it.
Tween DelayedCall(float seconds, std::function<void()> callback) {
  TweenSlot& s = NewSlot(TweenKind::Callback, seconds);
  s.ease = Ease::Linear;
  s.onComplete = std::move(callback);
  return HandleOf(s);
}

// killing -------------------------------------------------------------------------

int Kill(const Object& target, bool complete) { return TweenSystem::Current().KillTarget(target.Id(), complete); }
// Slots record the id of the object, not of its transform, so the lookup has to go through the
// owner.
int Kill(const Transform& target, bool complete) { return Kill(target.gameObject(), complete); }
int KillAll(bool complete) { return TweenSystem::Current().KillAllTweens(complete); }
// Paused tweens and those still in their delay count too.
bool IsTweening(const Object& target) { return TweenSystem::Current().HasTweensOf(target.Id()); }

void Init() { TweenSystem::Current().SetDefaultEase(kDefaultEase); }

}  // namespace ds::tween
