/*
 * Stateless helpers that clamp, format and check money amounts and map item names to sources.
 */
#include "economy/money_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace money_rules {

// 30 minus 50 gives 0, but a NaN difference passes through std::max, so amounts need
// IsUsableAmount first.
float BalanceAfterSpend(float balance, float amount) { return std::max(balance - amount, 0.0f); }

std::string FormatMoney(float balance) {
  std::string text = fmt::format("{:.2f}", balance);
  // A tiny negative remainder rounds to "-0.00", which reads like a debt.
  if (text == "-0.00") text = "0.00";
  return text;
}

MoneySource SourceForItem(std::string_view itemName) {
  // The spelling must match exactly; a corrected name would fall through to Unknown.
  if (itemName == "CoolorSytem") return MoneySource::SpendForCooler;
  if (itemName == "Drill") return MoneySource::SpendForDrill;
  if (itemName == "Fuel") return MoneySource::SpendForFuel;
  return MoneySource::Unknown;
}

bool IsUsableAmount(float value) { return std::isfinite(value); }

}  // namespace money_rules
