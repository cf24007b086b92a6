/*
 * Drives tweens through a Runtime in frames of 1/8 s and checks the transform values, handle
 * states and callbacks that result. The ease curves come first, tested as plain functions; the
 * other tests share a fixture that gives each of them a new runtime, so active tween counts start
 * from nothing. A typical test creates objects, starts tweens or a sequence, runs frames up to a
 * chosen moment and reads the state there. Tweens advance as frames run, so the order of Run calls
 * and assertions is the timeline under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime.h"
#include "platform/scene_object.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_system.h"

namespace ds::tween {
namespace {

// Frames of 1/8 s keep the sums exact in float.
constexpr double kFrame = 0.125;

class TweenTest : public ::testing::Test {
 protected:
  SceneObject* Make(const char* name = "obj") { return rt.ActiveScene()->CreateObject(name); }
  // Rounds to the nearest whole number of frames: 0.75 s gives 6, but 0.3 s would give 2 and stop
  // at 0.25 s. Keep test times at multiples of 1/8 s, or the checks land beside the intended
  // moment.
  void Run(double seconds) {
    for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5); i < n; ++i) rt.Frame(kFrame);
  }
  Runtime rt;
};

// A tol of 0 demands exact equality in each component; the punch test uses that to show that no
// drift is left behind.
void ExpectVec(Vec3 actual, Vec3 expected, float tol = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
  // Walks the enumerator values from 0 up to InOutBounce, so a curve placed after that one is not
  // visited until this bound moves.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    Ease e = static_cast<Ease>(i);
    SCOPED_TRACE(std::string(EaseName(e)));
    EXPECT_EQ(Evaluate(e, 0), 0.0f);
    EXPECT_EQ(Evaluate(e, 1), 1.0f);
    // Progress outside 0 to 1 is held at the end values. The comparison is exact because a tween
    // must land on its target without a rounding residue.
    EXPECT_EQ(Evaluate(e, -3), 0.0f);
    EXPECT_EQ(Evaluate(e, 7), 1.0f);
    Ease parsed{};
    ASSERT_TRUE(ParseEase(EaseName(e), parsed));
    EXPECT_EQ(parsed, e);
  }
  Ease unused{};
  EXPECT_FALSE(ParseEase("Wobbly", unused));
}

TEST(Ease, MidpointsOfCommonCurves) {
  // The expected values follow from the powers: InQuad is 0.5 * 0.5 = 0.25 and OutQuad its mirror,
  // 1 - 0.25 = 0.75; InCubic is 0.125 and OutCubic 0.875.
  struct Case { Ease ease; float at_half; };
  for (Case c : {Case{Ease::Linear, 0.5f}, Case{Ease::InQuad, 0.25f}, Case{Ease::OutQuad, 0.75f},
                 Case{Ease::InOutQuad, 0.5f}, Case{Ease::InCubic, 0.125f}, Case{Ease::OutCubic, 0.875f}}) {
    EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.at_half, 1e-5f) << EaseName(c.ease);
  }
  EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);  // overshoots
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

TEST_F(TweenTest, MoveLandsOnTargetAtItsDurationWithTheDefaultEase) {
  SceneObject* o = Make();
  bool done = false;
  Tween t = Move(o->transform(), {4, 0, 0}, 1).OnComplete([&] { done = true; });
  Run(0.5);
  EXPECT_NEAR(o->transform().position().x, 3.0f, 1e-4f);  // out-quad: 75 % at half time
  EXPECT_TRUE(t.IsActive());
  EXPECT_FALSE(done);
  Run(0.5);
  ExpectVec(o->transform().position(), {4, 0, 0});
  EXPECT_TRUE(done);
  EXPECT_FALSE(t);  // the handle reads absent once the tween has ended
  // The count drops within the frame that completes the tween; no further frame is needed to clear
  // it away.
  EXPECT_EQ(TweenSystem::Current().ActiveCount(), 0u);
}

TEST_F(TweenTest, AxisAndLocalMovesTouchOnlyWhatTheySay) {
  SceneObject* parent = Make("parent");
  parent->transform().SetPosition({10, 0, 0});
  SceneObject* child = parent->CreateChild("child");
  child->transform().SetLocalPosition({1, 2, 3});
  LocalMoveY(child->transform(), 5, 0.5f).SetEase(Ease::Linear);
  MoveZ(parent->transform(), -2, 0.5f);
  Run(0.5);
  ExpectVec(child->transform().localPosition(), {1, 5, 3});
  ExpectVec(parent->transform().position(), {10, 0, -2});
  // The world position combines both tweens: the parent's (10, 0, -2) plus the child's local (1,
  // 5, 3) gives (11, 5, 1).
  ExpectVec(child->transform().position(), {11, 5, 1});
}

TEST_F(TweenTest, ScaleRotateAndValueTweens) {
  SceneObject* o = Make();
  Scale(o->transform(), 2, 0.5f);
  LocalRotate(o->transform(), {0, 0, 90}, 0.5f);
  Color tint = Color::White();
  // A value tween reads and writes through the two lambdas, so the captured variable has to
  // outlive every frame in which the tween runs.
  To([&] { return tint; }, [&](Color c) { tint = c; }, Color::Clear(), 0.5f).SetEase(Ease::Linear);
  Run(0.25);
  EXPECT_NEAR(tint.a, 0.5f, 1e-4f);
  Run(0.25);
  ExpectVec(o->transform().localScale(), {2, 2, 2});
  EXPECT_NEAR(o->transform().localEulerAngles().z, 90, 1e-3f);
  EXPECT_EQ(tint, Color::Clear());
}

TEST_F(TweenTest, DelayHoldsTheStartAndTheStartValueIsReadAfterIt) {
  SceneObject* o = Make();
  Move(o->transform(), {1, 0, 0}, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
  Run(0.25);
  o->transform().SetPosition({-1, 0, 0});  // moved by someone else during the delay
  Run(0.25);
  ExpectVec(o->transform().position(), {-1, 0, 0});
  Run(0.25);
  // Halfway from -1 to 1 is 0. Had the start been taken at creation, when x was 0, this check
  // would see 0.5.
  ExpectVec(o->transform().position(), {0, 0, 0});
  Run(0.25);
  ExpectVec(o->transform().position(), {1, 0, 0});
}

TEST_F(TweenTest, SequencePlaysInOrderJoinsRunTogetherAndCallbacksFireInPlace) {
  SceneObject* cam = Make("cam");
  cam->transform().SetPosition({0, 0, -10});
  SceneObject* other = Make("other");
  std::vector<std::string> log;
  // Timeline: y and x share 0 to 1 s, the pause fills 1 to 1.5 s, and z runs from 1.5 to 2.5 s. A
  // joined tween starts with the one appended before it and adds no length here, as both last 1 s.
  Sequence seq = NewSequence();
  seq.AppendCallback([&] { log.push_back("begin"); })
      .Append(MoveY(cam->transform(), 5, 1).SetEase(Ease::Linear))
      .Join(MoveX(other->transform(), 3, 1).SetEase(Ease::Linear).OnComplete([&] { log.push_back("x done"); }))
      .AppendInterval(0.5f)
      .AppendCallback([&] { log.push_back("after pause"); })
      .Append(MoveZ(cam->transform(), 0, 1).SetEase(Ease::Linear))
      .OnComplete([&] { log.push_back("end"); });
  EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);

  Run(0.5);
  ExpectVec(cam->transform().position(), {0, 2.5f, -10});
  EXPECT_NEAR(other->transform().position().x, 1.5f, 1e-4f);
  Run(0.75);  // 1.25 s: in the pause
  ExpectVec(cam->transform().position(), {0, 5, -10});
  // The callback behind the interval is still waiting at 1.25 s, while the joined tween's own
  // OnComplete fired when that tween ended at 1 s.
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "x done"}));
  Run(0.75);  // 2.0 s: halfway along z, starting from where y left it
  ExpectVec(cam->transform().position(), {0, 5, -5});
  Run(0.5);
  ExpectVec(cam->transform().position(), {0, 5, 0});
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "x done", "after pause", "end"}));
  EXPECT_FALSE(seq);
}

TEST_F(TweenTest, LongFrameThroughASequenceStillVisitsEveryStep) {
  SceneObject* o = Make();
  int calls = 0;
  Sequence seq = NewSequence();
  seq.Append(MoveX(o->transform(), 1, 0.05f)).AppendCallback([&] { ++calls; }).Append(MoveY(o->transform(), 1, 0.05f));
  // One frame of 0.3 s outlasts the whole 0.1 s sequence, so both moves must reach their ends and
  // the callback between them must fire, once, within a single update.
  rt.Frame(0.3);
  ExpectVec(o->transform().position(), {1, 1, 0});
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(seq);
}

TEST_F(TweenTest, InfiniteRestartLoopReplaysAndNeverCompletes) {
  // The fuel icon's wobble: a rotation there and back, then a rest, for ever.
  SceneObject* icon = Make("Icon");
  bool completed = false;
  int loops = 0;
  // One cycle lasts 0.25 + 0.25 + 0.5 = 1 s, and a loop count of -1 means no end.
  Sequence wobble = NewSequence();
  wobble.Append(LocalRotate(icon->transform(), {0, 0, 5}, 0.25f))
      .Append(LocalRotate(icon->transform(), {0, 0, 0}, 0.25f))
      .AppendInterval(0.5f)
      .SetLoops(-1, LoopType::Restart)
      .OnStepComplete([&] { ++loops; })
      .OnComplete([&] { completed = true; });
  Run(0.25);
  EXPECT_NEAR(icon->transform().localEulerAngles().z, 5, 1e-3f);
  // Now at 10.25 s: ten full cycles have counted as steps, and the eleventh is at the top of its
  // swing.
  Run(10.0);
  EXPECT_EQ(loops, 10);
  EXPECT_FALSE(completed);
  EXPECT_TRUE(wobble.IsActive());
  EXPECT_NEAR(icon->transform().localEulerAngles().z, 5, 1e-3f);  // the same swing again
  Run(0.25);
  EXPECT_NEAR(icon->transform().localEulerAngles().z, 0, 1e-3f);
}

TEST_F(TweenTest, YoyoPlaysBackAndFiniteLoopsCountOut) {
  SceneObject* o = Make();
  int steps = 0;
  bool done = false;
  // Three passes of 0.5 s go 0 to 2, 2 to 0 and 0 to 2, so an odd count ends on the target. The
  // final pass raises OnStepComplete as well as OnComplete, hence three steps.
  Tween t = MoveX(o->transform(), 2, 0.5f).SetEase(Ease::Linear).SetLoops(3, LoopType::Yoyo)
                .OnStepComplete([&] { ++steps; })
                .OnComplete([&] { done = true; });
  Run(0.5);
  EXPECT_NEAR(o->transform().position().x, 2, 1e-4f);
  Run(0.25);
  EXPECT_NEAR(o->transform().position().x, 1, 1e-4f);  // on the way back
  Run(0.25);
  EXPECT_NEAR(o->transform().position().x, 0, 1e-4f);
  EXPECT_TRUE(t.IsActive());
  Run(0.5);
  EXPECT_NEAR(o->transform().position().x, 2, 1e-4f);
  EXPECT_EQ(steps, 3);
  EXPECT_TRUE(done);
  EXPECT_FALSE(t);
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
  SceneObject* a = Make("a");
  SceneObject* b = Make("b");
  int a_done = 0, b_done = 0;
  Tween ta = MoveX(a->transform(), 4, 1).SetEase(Ease::Linear).OnComplete([&] { ++a_done; });
  Tween tb = MoveX(b->transform(), 4, 1).SetEase(Ease::Linear).OnComplete([&] { ++b_done; });
  Run(0.5);
  // Both stand at x = 2 here. A plain Kill leaves the object there and skips OnComplete;
  // Kill(true) jumps to the end value and fires it at once, without waiting for a frame.
  ta.Kill();
  tb.Kill(true);
  EXPECT_NEAR(a->transform().position().x, 2, 1e-4f);
  EXPECT_NEAR(b->transform().position().x, 4, 1e-4f);
  EXPECT_EQ(a_done, 0);
  EXPECT_EQ(b_done, 1);
  EXPECT_FALSE(ta);
  EXPECT_FALSE(tb);
  Run(1);
  EXPECT_NEAR(a->transform().position().x, 2, 1e-4f);
  EXPECT_EQ(b_done, 1);
  ta.Kill(true);  // on an ended tween: nothing
  EXPECT_EQ(a_done, 0);
}

TEST_F(TweenTest, CompletingASequenceRunsWhatItHasNotReached) {
  SceneObject* o = Make();
  std::vector<int> order;
  Sequence seq = NewSequence();
  seq.Append(MoveX(o->transform(), 1, 1)).AppendCallback([&] { order.push_back(1); })
      .Append(MoveY(o->transform(), 1, 1)).OnComplete([&] { order.push_back(2); });
  Run(0.25);
  // At 0.25 s the first move is a quarter through and the second has not begun. Complete still
  // runs both to their ends, and the inner callback fires before the sequence's own.
  seq.Complete();
  ExpectVec(o->transform().position(), {1, 1, 0});
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(TweenTest, KillingATargetStopsItsTweensAndTheSequencesThatMoveIt) {
  SceneObject* a = Make("a");
  SceneObject* b = Make("b");
  MoveX(a->transform(), 1, 1);
  Scale(a->transform(), 2, 1);
  Sequence seq = NewSequence();
  seq.Append(MoveX(b->transform(), 1, 1)).Append(MoveX(a->transform(), 3, 1));
  Tween keep = MoveY(b->transform(), 1, 1);
  EXPECT_TRUE(IsTweening(*a));
  // Counts the two direct tweens and the sequence as one each. The sequence dies whole, including
  // its step on b, because a later step moves a; the separate tween on b is left alone.
  EXPECT_EQ(Kill(a->transform()), 3);
  EXPECT_FALSE(IsTweening(*a));
  EXPECT_FALSE(seq);
  EXPECT_TRUE(keep);
  EXPECT_EQ(KillAll(), 1);
  EXPECT_EQ(TweenSystem::Current().ActiveCount(), 0u);
}

TEST_F(TweenTest, DestroyedTargetStopsQuietly) {
  SceneObject* coin = Make("coin");
  SceneObject* walker = Make("walker");
  int callbacks = 0;
  Tween t = Move(coin->transform(), {1, 1, 0}, 1).OnComplete([&] { ++callbacks; });
  Sequence seq = NewSequence();
  // The coin's step would begin at 0.25 s, but the coin is destroyed at 0.125 s, so the sequence
  // must end although the step in progress moves only the walker.
  seq.Append(MoveX(walker->transform(), 1, 0.25f)).Append(MoveX(coin->transform(), 1, 1))
      .OnComplete([&] { ++callbacks; });
  float held = 0;
  struct Holder : Component {};
  Holder* owner = Make("label")->AddComponent<Holder>();
  // The lambdas give the tween no object to watch, so the owner argument ties its life to that
  // component.
  Tween value = To([&] { return held; }, [&](float v) { held = v; }, 1.0f, 1, owner).OnComplete([&] { ++callbacks; });
  Run(0.125);
  rt.Destroy(coin);
  rt.Destroy(owner);
  // Runs well past every duration, so a tween that had survived its target would have fired its
  // callback by now.
  Run(2);
  EXPECT_EQ(callbacks, 0);
  EXPECT_FALSE(t);
  EXPECT_FALSE(seq);
  EXPECT_FALSE(value);
  EXPECT_EQ(TweenSystem::Current().ActiveCount(), 0u);
}

TEST_F(TweenTest, PausedTweensResumeAndStillDieWithTheirTarget) {
  SceneObject* o = Make();
  // Pausing before the first frame keeps x at exactly 0, and the paused second is not made up:
  // 0.25 s after Play the tween is at half its way.
  Tween t = MoveX(o->transform(), 1, 0.5f).SetEase(Ease::Linear).Pause();
  Run(1);
  EXPECT_EQ(o->transform().position().x, 0);
  EXPECT_FALSE(t.IsPlaying());
  t.Play();
  Run(0.25);
  EXPECT_NEAR(o->transform().position().x, 0.5f, 1e-4f);
  t.Pause();
  rt.Destroy(o);
  // A paused tween does not advance, yet a frame must still notice that its target is gone;
  // otherwise it would stay in the active count.
  Run(0.25);
  EXPECT_FALSE(t);
  EXPECT_EQ(TweenSystem::Current().ActiveCount(), 0u);
}

TEST_F(TweenTest, CompletingByTargetKeepsTweensItsCallbacksStart) {
  SceneObject* o = Make();
  Tween next;
  MoveX(o->transform(), 1, 1).OnComplete([&] { next = MoveX(o->transform(), 0, 1); });
  // The callback starts a new tween on the same object while the kill is under way. That tween is
  // neither counted in the result nor ended by the call.
  EXPECT_EQ(Kill(*o, true), 1);
  EXPECT_TRUE(next);
}

TEST_F(TweenTest, TimeScaleSlowsScaledTweensOnly) {
  SceneObject* game = Make("game");
  SceneObject* menu = Make("menu");
  MoveX(game->transform(), 1, 1).SetEase(Ease::Linear);
  MoveX(menu->transform(), 1, 1).SetEase(Ease::Linear).SetUnscaled();
  rt.time().timeScale = 0.5f;
  // One real second is half a second of scaled time, so the game object gets half way while the
  // unscaled one arrives.
  Run(1);
  EXPECT_NEAR(game->transform().position().x, 0.5f, 1e-4f);
  EXPECT_NEAR(menu->transform().position().x, 1.0f, 1e-4f);
  rt.time().timeScale = 0;
  Run(1);
  EXPECT_NEAR(game->transform().position().x, 0.5f, 1e-4f);
}

TEST_F(TweenTest, PunchScaleKicksOutAndSettlesWhereItStarted) {
  SceneObject* label = Make("txtMoney");
  label->transform().SetLocalScale({2, 2, 2});
  float peak = 0;
  // The arguments after the punch are duration, vibrato and elasticity. The punch is added to the
  // scale: 2 + 2 * 0.2 = 2.4 at the peak.
  Tween t = PunchScale(label->transform(), label->transform().localScale() * 0.2f, 1, 1, 0);
  for (int i = 0; i < 8; ++i) {
    rt.Frame(kFrame);
    peak = std::max(peak, label->transform().localScale().x);
    EXPECT_GE(label->transform().localScale().x, 2.0f - 1e-5f);  // no elasticity: never below the start
  }
  EXPECT_NEAR(peak, 2.4f, 1e-3f);
  ExpectVec(label->transform().localScale(), {2, 2, 2}, 0);
  EXPECT_FALSE(t);

  // Punches that overlap (coins landing one after another) never inflate the label.
  for (int i = 0; i < 5; ++i) {
    // Each punch starts 0.25 s after the previous one, which would last 1 s, so the scale is read
    // in mid-punch. If that reading became the new rest value, the label would grow with every
    // coin.
    PunchScale(label->transform(), label->transform().localScale() * 0.2f, 1, 1, 0);
    Run(0.25);
  }
  Run(1);
  ExpectVec(label->transform().localScale(), {2, 2, 2}, 0);

  // More vibrato swings back past the start when elastic.
  PunchScale(label->transform(), {1, 1, 1}, 1, 4, 1);
  float low = 2;
  for (int i = 0; i < 16; ++i) {
    // Frames half as long sample the faster swings more closely; 16 of them still make up the full
    // second.
    rt.Frame(1.0 / 16);
    low = std::min(low, label->transform().localScale().x);
  }
  EXPECT_LT(low, 1.9f);
  ExpectVec(label->transform().localScale(), {2, 2, 2}, 0);
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweens) {
  SceneObject* o = Make();
  Tween chained;
  Tween self;
  int steps = 0;
  // The lambda captures self by reference and runs only once frames do, by which time the
  // assignment has been made.
  self = MoveX(o->transform(), 1, 0.25f).SetLoops(-1).OnStepComplete([&] {
    ++steps;
    self.Kill();  // from inside its own callback
    chained = MoveY(o->transform(), 1, 0.25f);
  });
  Run(0.25);
  EXPECT_EQ(steps, 1);
  EXPECT_FALSE(self);
  EXPECT_TRUE(chained);
  // Twice the chained duration, so the check holds whether or not the new tween already advances
  // in the frame that created it.
  Run(0.5);
  EXPECT_NEAR(o->transform().position().y, 1, 1e-4f);
  EXPECT_FALSE(chained);
  int fired = 0;
  DelayedCall(0.25f, [&] { ++fired; });
  Run(0.25);
  EXPECT_EQ(fired, 1);
}

TEST_F(TweenTest, SceneLoadDropsTweensWithNothingToAnchorThem) {
  rt.RegisterScene({"Next", 1, nullptr});
  int fired = 0;
  // A delayed call has no target object, so the scene load is what ends it; the tween on the kept
  // object carries on.
  DelayedCall(1, [&] { ++fired; });
  SceneObject* kept = Make("kept");
  rt.DontDestroyOnLoad(*kept);
  MoveX(kept->transform(), 1, 1);
  rt.LoadScene("Next");
  Run(2);
  EXPECT_EQ(fired, 0);
  EXPECT_NEAR(kept->transform().position().x, 1, 1e-4f);
}

TEST_F(TweenTest, HandlesFromAnEndedTweenNeverMatchItsReusedStorage) {
  SceneObject* o = Make();
  Tween old = MoveX(o->transform(), 1, 0.125f);
  Run(0.125);
  ASSERT_FALSE(old);
  Tween fresh = MoveX(o->transform(), 2, 1);
  EXPECT_TRUE(fresh);
  // The old handle must stay dead even if the new tween occupies the same slot, or this call would
  // kill a stranger.
  old.Kill();
  EXPECT_TRUE(fresh);
}

}  // namespace
}  // namespace ds::tween
