// The money balance: load on creation, the two ways it changes, saving at once and the
// currency transaction each change reports.
#include "economy/money_manager.h"

#include <gtest/gtest.h>

#include <limits>

#include "economy/prefs_key_holder.h"
#include "platform/log.h"
#include "platform/ui/text.h"
#include "tests/economy/economy_fixture.h"

namespace {

using economy_test::EconomyWorld;

class Money : public EconomyWorld {
 protected:
  // Each call adds one more manager to the same scene and leaves the earlier ones in place.
  MoneyManager* NewManager() { return Create("MoneyManager")->AddComponent<MoneyManager>(); }
  // The default of -1 tells a key that was never written from a saved balance of 0.
  float Saved() const { return store.GetFloat(PrefsKeyHolder::UserMoney, -1.0f); }
};

TEST_F(Money, BalanceIsReadOnCreationAndFollowsThePlayerToTheNextManager) {
  MoneyManager* fresh = NewManager();
  EXPECT_FLOAT_EQ(fresh->CurrentMoney, 0.0f);
  // Instance names the newest manager: this one now, and the second one after it is created below.
  EXPECT_EQ(MoneyManager::Instance.Get(), fresh);

  fresh->AddMoney(120, MoneySource::MapEarning);
  MoneyManager* next = NewManager();  // the next scene's manager
  EXPECT_FLOAT_EQ(next->CurrentMoney, 120.0f);
  EXPECT_EQ(MoneyManager::Instance.Get(), next);

  // Writing to the store behind the managers' backs shows that a new manager takes its balance
  // from the store: 7.25, not the 120 that the previous one still holds.
  store.SetFloat(PrefsKeyHolder::UserMoney, 7.25f);
  EXPECT_FLOAT_EQ(NewManager()->CurrentMoney, 7.25f);
}

TEST_F(Money, EveryChangeIsSavedAtOnce) {
  MoneyManager* m = NewManager();
  m->AddMoney(50, MoneySource::OfflineEarning);
  EXPECT_FLOAT_EQ(Saved(), 50.0f);  // no frame has run: saved inside the call
  m->SpendMoney(20, MoneySource::SpendForFuel);
  EXPECT_FLOAT_EQ(Saved(), 30.0f);
  // 30 - 45 gives -15. The zero floor belongs to SpendMoney alone.
  m->AddMoney(-45, MoneySource::CreativePopUp);  // adding has no lower bound
  EXPECT_FLOAT_EQ(m->CurrentMoney, -15.0f);
  EXPECT_FLOAT_EQ(Saved(), -15.0f);
}

TEST_F(Money, SpendingMoreThanTheBalanceEmptiesItAndReportsTheWholeSpend) {
  store.SetFloat(PrefsKeyHolder::UserMoney, 100);
  MoneyManager* m = NewManager();
  m->SpendMoney(150, MoneySource::SpendForDrill);
  EXPECT_FLOAT_EQ(m->CurrentMoney, 0.0f);
  EXPECT_FLOAT_EQ(Saved(), 0.0f);
  // The amount reported is the full -150 although only 100 was there to take, so reported amounts
  // need not add up to the final balance.
  ASSERT_EQ(events.transactions.size(), 1u);
  const ds::CurrencyTransaction& t = events.transactions[0];
  EXPECT_EQ(t.kind, "coin");
  EXPECT_EQ(t.amount, -150);
  EXPECT_EQ(t.finalAmount, 0);
  EXPECT_EQ(t.source, "SpendForDrill");
}

TEST_F(Money, ReportsCarryTheSourceTheLevelAndAmountsRoundedHalfToEven) {
  store.SetInt(PrefsKeyHolder::LastPlayedLevelNoPrefName, 7);
  MoneyManager* m = NewManager();
  struct Step {
    bool spend;
    float amount;
    MoneySource source;
    int64_t reportedAmount, reportedFinal;
    const char* sourceName;
  };
  // Amount and balance are rounded separately, each to the nearest even number when it lies
  // halfway. The first step reports 2.5 as 2; the second reports 3.5 as 4 and the unrounded
  // balance 2.5 + 3.5 as 6. A spend is reported negative: -1.5 becomes -2, and -0.5 becomes 0.
  const Step steps[] = {
      {false, 2.5f, MoneySource::EarnFromPlay, 2, 2, "EarnFromPlay"},                    // balance 2.5
      {false, 3.5f, MoneySource::EarnFromAdRewarded, 4, 6, "EarnFromAdRewarded"},        // 6
      {false, 0.5f, MoneySource::RefineryOfflineEarning, 0, 6, "RefineryOfflineEarning"},  // 6.5
      {true, 1.5f, MoneySource::WorldMapAreaUnlocked, -2, 5, "WorldMapAreaUnlocked"},    // 5
      {true, 0.5f, MoneySource::Unknown, 0, 4, "Unknown"},                               // 4.5
  };
  for (const Step& s : steps) {
    if (s.spend)
      m->SpendMoney(s.amount, s.source);
    else
      m->AddMoney(s.amount, s.source);
  }
  // Must be an ASSERT, since the loop below indexes transactions by step.
  ASSERT_EQ(events.transactions.size(), std::size(steps));
  for (size_t i = 0; i < std::size(steps); ++i) {
    const auto& t = events.transactions[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(t.amount, steps[i].reportedAmount);
    EXPECT_EQ(t.finalAmount, steps[i].reportedFinal);
    EXPECT_EQ(t.source, steps[i].sourceName);
    EXPECT_EQ(t.level, 7);
  }
  // The rounding touches the reports only; the balance itself keeps its fraction.
  EXPECT_FLOAT_EQ(m->CurrentMoney, 4.5f);
}

TEST_F(Money, AmountsThatAreNotNumbersChangeNothing) {
  std::vector<std::string> errors;
  // The sink captures the local vector by reference, so it has to be removed before the test
  // returns.
  int sink = ds::log::AddSink([&](ds::log::Level level, std::string_view text) {
    if (level == ds::log::Level::Error) errors.emplace_back(text);
  });
  MoneyManager* m = NewManager();
  m->AddMoney(10, MoneySource::MapEarning);
  m->AddMoney(std::numeric_limits<float>::quiet_NaN(), MoneySource::MapEarning);
  m->SpendMoney(std::numeric_limits<float>::infinity(), MoneySource::SpendForDrill);
  EXPECT_FLOAT_EQ(m->CurrentMoney, 10.0f);
  EXPECT_FLOAT_EQ(Saved(), 10.0f);
  // Only the deposit of 10 is reported; a refused amount leaves no transaction.
  EXPECT_EQ(events.transactions.size(), 1u);

  // A damaged save does not poison the balance either.
  store.SetFloat(PrefsKeyHolder::UserMoney, std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(NewManager()->CurrentMoney, 0.0f);
  ds::log::RemoveSink(sink);
  // One error each for the NaN deposit, the infinite spend and the NaN found in the store.
  EXPECT_EQ(errors.size(), 3u);
}

TEST_F(Money, TheLabelShowsTheBalanceWithTwoDecimalsFromTheFirstFrame) {
  ds::SceneObject* holder = Create("MoneyManager");
  ds::Text* label = holder->CreateChild("txtMoney")->AddComponent<ds::Text>();
  label->SetText("placeholder");
  MoneyManager* m = holder->AddComponent<MoneyManager>();
  // The label is attached after the component was created, so the placeholder is replaced only
  // once a frame has run.
  m->txtMoney = label;
  rt.Frame(0.02);
  EXPECT_EQ(label->text, "0.00");
  m->AddMoney(0.5f, MoneySource::MapEarning);
  m->AddMoney(0.5f, MoneySource::MapEarning);
  // No frame runs between the change and this check: a change rewrites the label inside the call.
  EXPECT_EQ(label->text, "1.00");
  m->SpendMoney(0.25f, MoneySource::SpendForCooler);
  EXPECT_EQ(label->text, "0.75");

  // The label is optional and may go away with its canvas.
  rt.Destroy(&label->gameObject());
  // From here txtMoney refers to a destroyed label. Both the frame and the next change must cope
  // with that, and the balance still moves from 0.75 to 1.75.
  rt.Frame(0.02);
  m->AddMoney(1, MoneySource::MapEarning);
  EXPECT_FLOAT_EQ(m->CurrentMoney, 1.75f);
}

TEST_F(Money, UpgradeItemNamesGiveTheirSources) {
  // The misspelt name is the exact key that is matched; correcting it here or in the rules alone
  // would turn the source into Unknown.
  EXPECT_EQ(MoneyManager::GetMoneySource("CoolorSytem"), MoneySource::SpendForCooler);
  EXPECT_EQ(MoneyManager::GetMoneySource("Drill"), MoneySource::SpendForDrill);
  EXPECT_EQ(MoneyManager::GetMoneySource("Fuel"), MoneySource::SpendForFuel);
  EXPECT_EQ(MoneyManager::GetMoneySource("OfflineEarnings"), MoneySource::Unknown);
}

}  // namespace
