/*
 * Pins down how a callback list behaves when it is called, changed during a call, and copied. The
 * early tests use bare lists and write to a log or counter that the handlers capture by reference.
 * The last one goes through a button in a runtime, where copying an object must also redirect its
 * handlers.
 */
#include "platform/callbacks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Callbacks, RunsInOrderAndRemovesByToken) {
  ds::Callbacks<int> list;
  std::vector<std::string> log;
  list.Add([&](int v) { log.push_back("a" + std::to_string(v)); });
  int b = list.Add([&](int v) { log.push_back("b" + std::to_string(v)); });
  list.Invoke(1);
  list.Remove(b);
  list.Invoke(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a2"}));
  EXPECT_EQ(list.Count(), 1u);
}

TEST(Callbacks, HandlersMayChangeTheListWhileItRuns) {
  ds::Callbacks<> list;
  std::vector<std::string> log;
  // Declared ahead of the handlers, which capture them by reference and so see the tokens assigned
  // after Add returns.
  int self = 0, later = 0;
  // Removes itself, removes a handler not yet reached, and adds a new one (many times,
  // so the storage grows while a handler is running).
  self = list.Add([&] {
    log.push_back("self");
    list.Remove(self);
    list.Remove(later);
    for (int i = 0; i < 64; ++i) list.Add([&] { log.push_back("added"); });
  });
  later = list.Add([&] { log.push_back("later"); });
  list.Invoke();
  EXPECT_EQ(log, std::vector<std::string>{"self"});  // added ones wait for the next call
  log.clear();
  list.Invoke();
  // Only the 64 added handlers are left, as the first call removed both originals.
  EXPECT_EQ(log.size(), 64u);
  EXPECT_EQ(list.Count(), 64u);
}

TEST(Callbacks, RemoveAllFromInsideAHandlerStopsTheRest) {
  ds::Callbacks<> list;
  int calls = 0;
  list.Add([&] {
    ++calls;
    list.RemoveAll();
  });
  list.Add([&] { ++calls; });
  list.Invoke();
  // Runs on the emptied list and must do nothing, so calls stays at 1.
  list.Invoke();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(list.Empty());
}

TEST(Callbacks, CopiesAreIndependent) {
  ds::Callbacks<> original;
  int hits = 0;
  original.Add([&] { ++hits; });
  ds::Callbacks<> copy = original;
  copy.Add([&] { hits += 10; });
  original.Invoke();
  copy.Invoke();
  // The original adds 1; the copy adds 1 from the handler it took over and 10 from its own.
  EXPECT_EQ(hits, 12);
  EXPECT_EQ(original.Count(), 1u);
}

}  // namespace

#include "platform/runtime.h"
#include "platform/scene.h"
#include "platform/ui/button.h"

namespace {

class Counter : public ds::Component {
 public:
  int count = 0;
};

// The handler holds a reference to the template's counter, and Instantiate must point the copy's
// handler at the copy's counter. If it did not, all three clicks would land on the template,
// giving 0 and 3 in place of 2 and 1.
TEST(Callbacks, CopiedTemplatesCallIntoTheirOwnObjects) {
  // A pump panel template whose button counts on the panel itself.
  ds::Runtime rt;
  ds::SceneObject* panel = rt.ActiveScene()->CreateObject("PnlOilPump");
  auto* counter = panel->AddComponent<Counter>();
  auto* button = panel->CreateChild("BtnCollectGold")->AddComponent<ds::Button>();
  ds::Ref<Counter> target = counter;
  button->onClick.Add([target] {
    if (target) ++target->count;
  });

  ds::SceneObject* copy = rt.Instantiate(*panel);
  copy->FindChild("BtnCollectGold")->GetComponent<ds::Button>()->Click();
  copy->FindChild("BtnCollectGold")->GetComponent<ds::Button>()->Click();
  button->Click();
  EXPECT_EQ(copy->GetComponent<Counter>()->count, 2);
  EXPECT_EQ(counter->count, 1);
}

}  // namespace
