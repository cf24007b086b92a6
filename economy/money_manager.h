// The money balance of the current scene. Loaded from the store when created, changed
// only through AddMoney and SpendMoney, saved after every change, shown in the money
// label, and reported as a currency transaction with its source.
//
// Each scene that shows money has its own manager; the balance follows the player from
// scene to scene through the store ("UserMoney").
#pragma once

#include <string_view>

#include "economy/money_source.h"
#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/ui/text.h"

class MoneyManager : public ds::Component {
 public:
  // The most recently created money manager.
  static inline ds::Ref<MoneyManager> Instance;

  // Optional, set with the scene: shows the balance; flying coins and punch effects of
  // other screens aim at it too.
  ds::Ref<ds::Text> txtMoney;
  float CurrentMoney = 0;

  // lifecycle
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Inspect(ds::Inspector& out) const override;

  // The persisted balance ("UserMoney", 0 when absent or unreadable).
  static float GetMoney();
  void SaveMoney();
  void SetUI();

  // No bound either way: a negative amount lowers the balance.
  void AddMoney(float amount, MoneySource source);
  // The balance never goes below 0. Callers check the price first; a larger spend is not
  // refused here, it empties the balance and still reports the whole amount.
  void SpendMoney(float amount, MoneySource source);

  // The source an upgrade purchase reports, by the item's name.
  static MoneySource GetMoneySource(std::string_view itemName);

 private:
  void Changed(float reportedAmount, MoneySource source);
};
