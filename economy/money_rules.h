// The arithmetic of the money balance, apart from the component that shows and saves it.
#pragma once

#include <string>
#include <string_view>

#include "economy/money_source.h"

namespace money_rules {

// A spend never takes the balance below zero; callers check the price first, this is
// the last guard against a stale check.
float BalanceAfterSpend(float balance, float amount);

// The balance as the money label shows it: at least one integer digit and exactly two
// decimals ("0.00", "1.00", "1234.50"). A value that rounds to zero never shows as "-0.00".
std::string FormatMoney(float balance);

// Which source an upgrade purchase reports, by the upgrade item's name (exact match).
MoneySource SourceForItem(std::string_view itemName);

// A balance or amount that is not a finite number would poison the save and every later
// report; those are refused at the boundary.
bool IsUsableAmount(float value);

}  // namespace money_rules
