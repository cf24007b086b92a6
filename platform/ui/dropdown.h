// A drop-down list: shows the chosen option; a click opens the list of options below it
// (above when there is more room there), a tap on an option chooses it, a press anywhere
// else closes the list. While open, the list lies over all other UI. A list longer than
// the room on screen shows as many rows as fit, starting around the chosen option, and
// scrolls when dragged.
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
  // Screen rectangle of option i in the open list; a row scrolled out of view is an empty
  // rectangle far off the screen (so a renderer that draws every row shows nothing of it).
  Rect OptionScreenRect(int i) const;
  bool IsOptionVisible(int i) const;
  int firstVisibleOption() const { return first_visible_; }
  int visibleOptionCount() const;
  float rowHeight() const;  // screen pixels, the height of the closed control
  // Screen rectangle of the whole open list.
  Rect ListScreenRect() const;
  // Moves the rows in view by `rows` (positive: later options).
  void ScrollRows(int rows);
  // The option under a screen point in the open list, or -1.
  int OptionAt(Vec2 screen) const;

  void OnPointerClick(PointerEventData& event) override;
  void OnDisable() override;
  void Inspect(Inspector& out) const override;

 private:
  bool OpensUpward() const;
  int value_ = 0;
  bool expanded_ = false;
  int first_visible_ = 0;
};

}  // namespace ds
