/*
 * Keeps the balance in memory and writes it through to the key-value store on every change. Awake
 * loads it and Start draws it, so the label is first filled with a loaded value. AddMoney and
 * SpendMoney turn away non-finite amounts, update the balance and then go through Changed. Setting
 * CurrentMoney directly skips the report, the save and the label.
 */
#include "economy/money_manager.h"

#include "economy/money_rules.h"
#include "economy/prefs_key_holder.h"
#include "platform/inspector.h"
#include "platform/log.h"
#include "platform/service.h"
#include "platform/store/key_value_store.h"
#include "services/tamber_game_manager.h"

namespace {

ds::KeyValueStore& Store() { return ds::Service<ds::KeyValueStore>::Get(); }

}  // namespace

void MoneyManager::Awake() {
  Instance = this;
  CurrentMoney = GetMoney();
}

void MoneyManager::Start() { SetUI(); }

void MoneyManager::OnDestroy() {
  // A newer manager may already hold Instance, so only the current holder clears it.
  if (Instance == this) Instance = nullptr;
}

void MoneyManager::Inspect(ds::Inspector& out) const { out.Field("CurrentMoney", CurrentMoney); }

float MoneyManager::GetMoney() {
  const float stored = Store().GetFloat(PrefsKeyHolder::UserMoney, 0.0f);
  // An unusable stored value is read as 0 but not overwritten here; the next SaveMoney replaces
  // it.
  if (!money_rules::IsUsableAmount(stored)) {
    ds::log::Error("MoneyManager: stored UserMoney is not a number ({}); using 0", stored);
    return 0.0f;
  }
  return stored;
}

void MoneyManager::SaveMoney() { Store().SetFloat(PrefsKeyHolder::UserMoney, CurrentMoney); }

void MoneyManager::SetUI() {
  if (ds::Text* label = txtMoney.Get()) label->SetText(money_rules::FormatMoney(CurrentMoney));
}

void MoneyManager::AddMoney(float amount, MoneySource source) {
  if (!money_rules::IsUsableAmount(amount)) {
    ds::log::Error("MoneyManager: AddMoney({}) from {} ignored: not a number", amount, MoneySourceName(source));
    return;
  }
  CurrentMoney = CurrentMoney + amount;
  Changed(amount, source);
}

void MoneyManager::SpendMoney(float amount, MoneySource source) {
  if (!money_rules::IsUsableAmount(amount)) {
    ds::log::Error("MoneyManager: SpendMoney({}) for {} ignored: not a number", amount, MoneySourceName(source));
    return;
  }
  CurrentMoney = money_rules::BalanceAfterSpend(CurrentMoney, amount);
  // Spending 50 from a balance of 30 leaves 0 but reports -50.
  Changed(-amount, source);
}

MoneySource MoneyManager::GetMoneySource(std::string_view itemName) { return money_rules::SourceForItem(itemName); }

// Call it after CurrentMoney is updated: the report, the save and the label all read the new
// balance.
void MoneyManager::Changed(float reportedAmount, MoneySource source) {
  TamberGameManager::Tuning().LogInGameCurrencyTransaction(reportedAmount, CurrentMoney, source);
  SaveMoney();
  SetUI();
}
