// The runtime's contract with components: callback order, activation, destruction,
// copies, scene loads and the fixed-step clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime.h"

namespace {

using ds::Component;
using ds::Runtime;
using ds::SceneObject;

// Pins down when the runtime calls components, moves its clock, swaps scenes and resumes routines.
// Recorder components write "object.callback" lines through Note into the journal this pointer
// names, and the tests compare the whole list, so an extra, missing or misplaced callback fails.
// The other tests use small components that count, log or hold references. Loads and destroys are
// queued and take effect in a later Frame or ApplyPendingLoad, which is why many checks come in
// pairs, before and after a frame.
std::vector<std::string>* g_journal = nullptr;

// Does nothing without a journal, so a callback that runs outside a test body is harmless.
void Note(const Component& c, const char* what) {
  if (g_journal) g_journal->push_back(c.name() + "." + what);
}

class Recorder : public Component {
 public:
  void Awake() override { Note(*this, "Awake"); }
  void OnEnable() override { Note(*this, "OnEnable"); }
  void Start() override { Note(*this, "Start"); }
  void FixedUpdate() override { Note(*this, "FixedUpdate"); }
  void Update() override { Note(*this, "Update"); }
  void LateUpdate() override { Note(*this, "LateUpdate"); }
  void OnDisable() override { Note(*this, "OnDisable"); }
  void OnDestroy() override { Note(*this, "OnDestroy"); }
};

// Reads a reference in Awake: it must already be set by the scene's builder.
class NeedsPartner : public Component {
 public:
  ds::Ref<SceneObject> partner;
  bool partner_seen_in_awake = false;
  void Awake() override { partner_seen_in_awake = static_cast<bool>(partner); }
};

class Journal : public ::testing::Test {
 protected:
  void SetUp() override { g_journal = &journal; }
  // Runs before the fixture's members are destroyed, so callbacks made while rt shuts down find a
  // null pointer and are dropped.
  void TearDown() override { g_journal = nullptr; }
  std::vector<std::string> journal;
  Runtime rt;
};

TEST_F(Journal, CallbacksRunInLifecycleOrder) {
  SceneObject* a = rt.ActiveScene()->CreateObject("a");
  a->AddComponent<Recorder>();
  // On an active object both callbacks run inside AddComponent, before a frame has passed. Start
  // waits for the first frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  journal.clear();

  // 0.02 s is exactly one fixed step, so FixedUpdate appears once.
  rt.Frame(0.02);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
  journal.clear();

  // OnDisable comes from this call. The object is already inactive when it is destroyed, so the
  // journal must not show a second one.
  a->SetActive(false);
  rt.Destroy(a);
  rt.Frame(0.02);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
}

TEST_F(Journal, StepFixedRunsTheStepBeforeTheFramePhases) {
  rt.ActiveScene()->CreateObject("a")->AddComponent<Recorder>();
  // Uses up Start with a frame of zero length, which leaves no fixed step and no Start in the
  // lists below.
  rt.Frame(0.0);
  journal.clear();
  // A slow-motion step is longer in real time than a frame may be; it still runs first.
  rt.time().timeScale = 0.01f;
  // At a time scale of 0.01, one step of 0.02 s takes 2 s of real time.
  rt.StepFixed(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
  EXPECT_FLOAT_EQ(rt.time().deltaTime, rt.time().fixedDeltaTime);
  journal.clear();

  rt.time().timeScale = 0;  // paused: the frame still runs, the step does not
  rt.StepFixed(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Update", "a.LateUpdate"}));
}

TEST_F(Journal, InactiveObjectsWakeOnFirstActivation) {
  SceneObject* parent = rt.ActiveScene()->CreateObject("parent");
  parent->SetActive(false);
  // The child is active itself but sits under an inactive parent, so AddComponent must hold back
  // Awake and OnEnable.
  SceneObject* child = parent->CreateChild("child");
  child->AddComponent<Recorder>();
  rt.Frame(0.02);
  EXPECT_TRUE(journal.empty());

  parent->SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
  journal.clear();
  parent->SetActive(false);
  EXPECT_EQ(journal, (std::vector<std::string>{"child.OnDisable"}));
  // Deactivating the parent changes the child's effective state and leaves its own flag alone, so
  // the child comes back with its parent.
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
}

TEST_F(Journal, DisabledComponentDoesNotTick) {
  SceneObject* a = rt.ActiveScene()->CreateObject("a");
  auto* r = a->AddComponent<Recorder>();
  // Disabled before its first frame, so Start has not run yet. It is postponed, not lost: it
  // appears after OnEnable in the last list.
  r->SetEnabled(false);
  journal.clear();
  rt.Frame(0.02);
  EXPECT_TRUE(journal.empty());
  r->SetEnabled(true);
  rt.Frame(0.02);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST(Runtime, SceneIsCompleteBeforeAnyAwake) {
  Runtime rt;
  // While the builder runs, Awake is held back, unlike AddComponent on a live scene. That lets a
  // builder set references after adding the component.
  rt.RegisterScene({"Pair", 0, [](ds::Scene& s) {
                      SceneObject* a = s.CreateObject("a");
                      auto* needs = a->AddComponent<NeedsPartner>();
                      needs->partner = s.CreateObject("b");  // set after AddComponent
                    }});
  rt.LoadScene("Pair");
  // LoadScene only queues the load; this carries it out without running a frame.
  rt.ApplyPendingLoad();
  auto* needs = rt.FindObjectOfType<NeedsPartner>();
  ASSERT_NE(needs, nullptr);
  EXPECT_TRUE(needs->partner_seen_in_awake);
}

TEST(Runtime, DestroyedObjectsTestAsAbsent) {
  Runtime rt;
  SceneObject* a = rt.ActiveScene()->CreateObject("a");
  SceneObject* b = rt.ActiveScene()->CreateObject("b");
  ds::Ref<SceneObject> ra = a, rb = b;

  rt.Destroy(a);
  EXPECT_TRUE(ra);  // destroys happen at the end of the frame
  rt.Frame(0.016);
  EXPECT_FALSE(ra);
  EXPECT_EQ(rt.Find("a"), nullptr);

  // The delay is counted in frames of 1/60 s: 20 frames are 0.33 s, short of 0.5 s, and 40 are
  // 0.67 s, past it.
  rt.Destroy(b, 0.5f);
  rt.RunFrames(20);  // a third of a second
  EXPECT_TRUE(rb);
  rt.RunFrames(20);
  EXPECT_FALSE(rb);
}

// Holds references of both kinds, single and in a list, so the copy test can see which ones are
// redirected.
class Holder : public Component {
 public:
  ds::Ref<SceneObject> inside;
  ds::Ref<SceneObject> outside;
  std::vector<ds::Ref<SceneObject>> list;
};

TEST(Runtime, CopiesPointIntoThemselves) {
  Runtime rt;
  SceneObject* outside = rt.ActiveScene()->CreateObject("outside");
  SceneObject* original = rt.ActiveScene()->CreateObject("template");
  original->SetTag("Rock");
  original->transform().SetLocalPosition({1, 2, 3});
  SceneObject* crack = original->CreateChild("crack");
  auto* holder = original->AddComponent<Holder>();
  holder->inside = crack;
  holder->outside = outside;
  holder->list = {crack, outside};

  SceneObject* copy = rt.Instantiate(*original, nullptr);
  auto* copied = copy->GetComponent<Holder>();
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, holder);
  EXPECT_EQ(copy->tag(), "Rock");
  EXPECT_EQ(copy->transform().position(), (ds::Vec3{1, 2, 3}));
  // A reference to something inside the copied tree moves to the matching object in the copy; one
  // that points outside keeps its target. The list entries below follow the same rule.
  EXPECT_EQ(copied->inside.Get(), copy->FindChild("crack"));
  EXPECT_NE(copied->inside.Get(), crack);
  EXPECT_EQ(copied->outside.Get(), outside);
  EXPECT_EQ(copied->list[0].Get(), copy->FindChild("crack"));
  EXPECT_EQ(copied->list[1].Get(), outside);
}

class Survivor : public Component {
 public:
  // Awake is early enough: the object is marked before a later load could remove it.
  void Awake() override { Runtime::Current().DontDestroyOnLoad(gameObject()); }
};

TEST(Runtime, SceneLoadsReplaceTheSceneButKeepSurvivors) {
  Runtime rt;
  std::vector<std::string> loaded;
  rt.SubscribeSceneLoaded([&](ds::Scene& s, ds::LoadSceneMode) { loaded.push_back(s.name()); });
  rt.RegisterScene({"First", 0, [](ds::Scene& s) {
                      s.CreateObject("keeper")->AddComponent<Survivor>();
                      s.CreateObject("local");
                    }});
  rt.RegisterScene({"GamePlay", 2, [](ds::Scene& s) { s.CreateObject("drill"); }});

  rt.LoadScene("First");
  rt.Frame(0.016);
  ASSERT_NE(rt.Find("local"), nullptr);

  rt.LoadScene("Gameplay");  // any letter case opens the scene
  EXPECT_NE(rt.Find("local"), nullptr);  // not before the frame ends
  rt.Frame(0.016);
  EXPECT_EQ(rt.Find("local"), nullptr);
  EXPECT_NE(rt.Find("keeper"), nullptr);
  EXPECT_NE(rt.Find("drill"), nullptr);
  // The scene reports its registered spelling, not the one passed to LoadScene.
  EXPECT_EQ(rt.ActiveScene()->name(), "GamePlay");
  EXPECT_EQ(loaded, (std::vector<std::string>{"First", "GamePlay"}));

  // Loads by the number given at registration, where "First" has 0.
  rt.LoadScene(0);
  rt.Frame(0.016);
  EXPECT_EQ(rt.ActiveScene()->name(), "First");
}

TEST(Runtime, AsynchronousLoadCompletesLater) {
  Runtime rt;
  rt.RegisterScene({"Next", 1, [](ds::Scene& s) { s.CreateObject("there"); }});
  rt.SetAsyncLoadFrames(3);
  auto op = rt.LoadSceneAsync("Next");
  rt.Frame(0.016);
  rt.Frame(0.016);
  EXPECT_FALSE(op->isDone);
  rt.Frame(0.016);
  // The third frame finishes the load, matching the count set above.
  EXPECT_TRUE(op->isDone);
  EXPECT_NE(rt.Find("there"), nullptr);

  auto missing = rt.LoadSceneAsync("Nowhere");
  rt.RunFrames(5);
  // An unknown name still returns an operation that can be read, but it stays unfinished, even
  // after more frames than a load needs.
  EXPECT_FALSE(missing->isDone);
}

class FixedCounter : public Component {
 public:
  int fixed = 0, frames = 0;
  void FixedUpdate() override { ++fixed; }
  void Update() override { ++frames; }
};

TEST(Runtime, FixedStepFollowsGameTime) {
  Runtime rt;
  auto* c = rt.ActiveScene()->CreateObject("c")->AddComponent<FixedCounter>();
  for (int i = 0; i < 10; ++i) rt.Frame(0.01);  // 0.1 s at 100 fps: 5 steps
  EXPECT_EQ(c->fixed, 5);
  EXPECT_EQ(c->frames, 10);

  rt.time().timeScale = 0.5f;
  // Brings 0.1 s of game time, so five more steps of 0.02 s.
  for (int i = 0; i < 10; ++i) rt.Frame(0.02);  // 0.2 s real, 0.1 s game
  EXPECT_EQ(c->fixed, 10);

  rt.time().timeScale = 1;
  rt.Frame(5.0);  // a long stall feeds at most maximumDeltaTime, and steps are capped
  EXPECT_LE(c->fixed, 10 + Runtime::kMaxCatchUpSteps);

  int before = c->fixed;
  // Exactly seven steps, whatever remainder the stall left on the clock.
  rt.StepFixed(7);
  EXPECT_EQ(c->fixed, before + 7);
}

// routines ---------------------------------------------------------------------------

class Waiter : public Component {
 public:
  std::vector<std::string> log;
  bool go = false;
  // Goes through the kinds of wait one by one and logs after each, so the last entry tells where
  // the routine stands.
  ds::Routine Sequence() {
    log.push_back("begin");
    co_await ds::WaitForSeconds{0.1f};
    log.push_back("after 0.1s");
    co_await ds::NextFrame{};
    log.push_back("next frame");
    co_await ds::WaitUntil{[this] { return go; }};
    log.push_back("go");
    co_await Child();
    log.push_back("child done");
  }
  ds::Routine Child() {
    log.push_back("child");
    co_await ds::NextFixedStep{};
    log.push_back("child fixed");
  }
  // Ends only when stopped from outside; the number of ticks is the number of times it ran.
  ds::Routine Forever() {
    for (;;) {
      log.push_back("tick");
      co_await ds::NextFrame{};
    }
  }
  ds::Routine StopsItself() {
    log.push_back("stopping");
    // Called while this routine is itself running. It carries on to its next wait and is not
    // resumed from there.
    StopAllRoutines();
    co_await ds::NextFrame{};
    log.push_back("never");
  }
};

TEST(Routines, WaitsResumeOnTheRuntimeClock) {
  Runtime rt;
  auto* w = rt.ActiveScene()->CreateObject("w")->AddComponent<Waiter>();
  w->StartRoutine(w->Sequence());
  EXPECT_EQ(w->log, (std::vector<std::string>{"begin"}));  // runs at once to its first wait

  rt.RunFrames(5);  // 0.083 s
  EXPECT_EQ(w->log.size(), 1u);
  rt.RunFrames(1);  // 0.1 s
  EXPECT_EQ(w->log.back(), "after 0.1s");
  rt.RunFrames(1);
  EXPECT_EQ(w->log.back(), "next frame");
  rt.RunFrames(3);
  EXPECT_EQ(w->log.back(), "next frame");
  w->go = true;
  // One frame notices the flag, logs "go" and enters the child, which runs at once to its own
  // wait.
  rt.RunFrames(1);
  EXPECT_EQ(w->log.back(), "child");
  // Forces a fixed step, since a single frame of 1/60 s is shorter than 0.02 s and might not bring
  // one. The parent resumes in the same step as its child ends.
  rt.StepFixed(1);
  EXPECT_EQ(w->log, (std::vector<std::string>{"begin", "after 0.1s", "next frame", "go", "child", "child fixed",
                                              "child done"}));
  EXPECT_EQ(rt.routines().ActiveCount(), 0u);
}

TEST(Routines, StopByHandleByDeactivationAndFromInside) {
  Runtime rt;
  SceneObject* o = rt.ActiveScene()->CreateObject("w");
  auto* w = o->AddComponent<Waiter>();

  ds::RoutineHandle h = w->StartRoutine(w->Forever());
  rt.RunFrames(2);
  w->StopRoutine(h);
  rt.RunFrames(2);
  // One tick at the start and two from the frames; the frames after the stop add none.
  EXPECT_EQ(w->log.size(), 3u);

  w->StartRoutine(w->Forever());
  o->SetActive(false);  // routines end with their object's activity
  o->SetActive(true);
  rt.RunFrames(3);
  // Only the tick at the start is added: switching the object back on does not revive a routine
  // that ended.
  EXPECT_EQ(w->log.size(), 4u);

  w->log.clear();
  // The routine stopped itself before StartRoutine returned, so the handle already tests false.
  EXPECT_FALSE(w->StartRoutine(w->StopsItself()));
  rt.RunFrames(2);
  EXPECT_EQ(w->log, (std::vector<std::string>{"stopping"}));
  EXPECT_EQ(rt.routines().ActiveCount(), 0u);

  o->SetActive(false);
  EXPECT_FALSE(w->StartRoutine(w->Forever()));  // an inactive object starts nothing
}

TEST(Routines, EndWithTheirDestroyedObject) {
  Runtime rt;
  SceneObject* o = rt.ActiveScene()->CreateObject("w");
  auto* w = o->AddComponent<Waiter>();
  w->StartRoutine(w->Forever());
  rt.Destroy(o);
  rt.RunFrames(3);
  EXPECT_EQ(rt.routines().ActiveCount(), 0u);
}

}  // namespace
