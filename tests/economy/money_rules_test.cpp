/*
 * Checks the money rules as plain functions, with no runtime, store or manager. The cases fix the
 * zero floor of a spend, the label format, the exact item names and which amounts are refused.
 */
#include "economy/money_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(MoneyRules, SpendNeverTakesTheBalanceBelowZero) {
  struct Case {
    float balance, amount, expected;
  };
  // The last case starts below zero: spending 5 from -20 lifts the balance to 0 instead of taking
  // it to -25.
  for (const Case& c : {Case{100, 150, 0}, Case{100, 100, 0}, Case{100, 40, 60}, Case{0, 5, 0}, Case{-20, 5, 0}}) {
    EXPECT_FLOAT_EQ(money_rules::BalanceAfterSpend(c.balance, c.amount), c.expected)
        << c.balance << " - " << c.amount;
  }
}

TEST(MoneyRules, LabelShowsTwoDecimalsAndAtLeastOneIntegerDigit) {
  struct Case {
    float balance;
    const char* text;
  };
  // 0.125 lies exactly halfway and goes to the even digit, 0.12. The two tiny negatives round to
  // zero and must lose their minus sign, so "-0.00" is never shown for them.
  for (const Case& c : {Case{0, "0.00"}, Case{1, "1.00"}, Case{0.5f, "0.50"}, Case{1234.5f, "1234.50"},
                        Case{0.125f, "0.12"}, Case{-3.25f, "-3.25"}, Case{-0.004f, "0.00"}, Case{-0.005f, "0.00"},
                        Case{99999.99f, "99999.99"}}) {
    EXPECT_EQ(money_rules::FormatMoney(c.balance), c.text) << c.balance;
  }
}

TEST(MoneyRules, UpgradeItemNamesMapToTheirSpendSources) {
  EXPECT_EQ(money_rules::SourceForItem("CoolorSytem"), MoneySource::SpendForCooler);
  EXPECT_EQ(money_rules::SourceForItem("Drill"), MoneySource::SpendForDrill);
  EXPECT_EQ(money_rules::SourceForItem("Fuel"), MoneySource::SpendForFuel);
  // Exact and case-sensitive: anything else, the offline-earnings item included, is Unknown.
  for (const char* other : {"OfflineEarnings", "drill", "Cooler", "CoolerSystem", "Fuel ", ""}) {
    EXPECT_EQ(money_rules::SourceForItem(other), MoneySource::Unknown) << other;
  }
}

TEST(MoneyRules, NonFiniteAmountsAreNotUsable) {
  // Only finiteness is tested here, not the sign: a negative amount is usable.
  EXPECT_TRUE(money_rules::IsUsableAmount(-5));
  EXPECT_FALSE(money_rules::IsUsableAmount(std::numeric_limits<float>::quiet_NaN()));
  EXPECT_FALSE(money_rules::IsUsableAmount(std::numeric_limits<float>::infinity()));
}

}  // namespace
