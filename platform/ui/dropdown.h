// A drop-down list: shows the chosen option; a click opens the list of options below it
// (above when there is no room), a click on an option chooses it, a click anywhere else
// closes the list. While open, the list lies over all other UI.
#pragma once

#include <string>
#include <vector>

#include "platform/callbacks.h"
#include "platform/object_ref.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace ds {

struct DropdownOption {
  std::string text;
  std::string sprite;
};

class Dropdown : public Selectable, public PointerClickHandler {
 public:
  std::vector<DropdownOption> options;
  Ref<Text> captionText;  // shows the chosen option's text
  Callbacks<int> onValueChanged;

  int value() const { return value_; }
  // Clamped to the options; onValueChanged runs when it changes.
  void SetValue(int v);
  void SetValueWithoutNotify(int v);
  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();
  // Shows the chosen option in the caption (after options were changed).
  void RefreshShownValue();

  bool isExpanded() const { return expanded_; }
  void Show();
  void Hide();
  // Screen rectangle of option i in the open list.
  Rect OptionScreenRect(int i) const;
  // The option under a screen point in the open list, or -1.
  int OptionAt(Vec2 screen) const;

  void OnPointerClick(PointerEventData& event) override;
  void OnDisable() override;
  void Inspect(Inspector& out) const override;

 private:
  bool OpensUpward() const;
  int value_ = 0;
  bool expanded_ = false;
};

}  // namespace ds
