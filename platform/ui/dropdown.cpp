/*
 * Holds the chosen index, the open state and the first row in view, and derives the open list's
 * geometry from the closed control's screen rectangle each time it is asked. Show and Hide report
 * to the EventSystem, which closes the previous list when another opens and feeds presses and
 * drags back through OptionAt, SetValue and ScrollRows. Screen y grows upward here, so the room
 * below the control is simply its y.
 */
#include "platform/ui/dropdown.h"

#include <algorithm>

#include "platform/inspector.h"

#include "platform/runtime.h"
#include "platform/scene_object.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"

namespace ds {

void Dropdown::SetValue(int v) {
  int clamped = options.empty() ? 0 : mathf::Clamp(v, 0, static_cast<int>(options.size()) - 1);
  if (clamped == value_) {
    // The index is unchanged, but the option's text may not be, so the caption is still refreshed.
    RefreshShownValue();
    return;
  }
  // Stored before the callbacks run, so a listener that reads value() sees the new choice.
  value_ = clamped;
  RefreshShownValue();
  onValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int v) {
  value_ = options.empty() ? 0 : mathf::Clamp(v, 0, static_cast<int>(options.size()) - 1);
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const auto& t : texts) options.push_back({t, {}});
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options.clear();
  // Reset without running onValueChanged; listeners do not hear of it.
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  if (Text* caption = captionText.Get())
    caption->text = value_ >= 0 && value_ < static_cast<int>(options.size()) ? options[value_].text : std::string();
}

void Dropdown::Show() {
  if (!IsInteractable() || options.empty()) return;
  expanded_ = true;
  first_visible_ = 0;
  // Starting from row 0, value 10 with 5 rows visible scrolls by 10 - 2 = 8, showing rows 8 to 12;
  // ScrollRows clamps near either end.
  ScrollRows(value_ - visibleOptionCount() / 2);  // the chosen option in view
  EventSystem::Current().SetOpenDropdown(this);
}

void Dropdown::Hide() {
  if (!expanded_) return;
  expanded_ = false;
  // Passing itself as the closing dropdown clears the entry only if it is still the open one, so a
  // list opened meanwhile stays registered.
  if (Runtime::HasCurrent()) EventSystem::Current().SetOpenDropdown(nullptr, this);
}

float Dropdown::rowHeight() const {
  const RectTransform* rt = gameObject().GetComponent<RectTransform>();
  return rt ? rt->ScreenRect().height : 0;
}

bool Dropdown::OpensUpward() const {
  const RectTransform* rt = gameObject().GetComponent<RectTransform>();
  if (!rt) return false;
  Rect r = rt->ScreenRect();
  float needed = r.height * static_cast<float>(options.size());
  float below = r.y, above = static_cast<float>(Runtime::Current().screen().height) - (r.y + r.height);
  // With 40-pixel rows, 10 options need 400: 300 below and 500 above opens upward, while 400 below
  // is enough to open downward.
  return needed > below && above > below;
}

int Dropdown::visibleOptionCount() const {
  int n = static_cast<int>(options.size());
  float h = rowHeight();
  if (n == 0 || h <= 0) return n;
  const RectTransform* rt = gameObject().GetComponent<RectTransform>();
  Rect r = rt->ScreenRect();
  float room = OpensUpward() ? static_cast<float>(Runtime::Current().screen().height) - (r.y + r.height) : r.y;
  int fit = static_cast<int>(room / h);
  // Only whole rows count: 300 pixels of room at 40 each gives 7. At least one row is shown even
  // when none fits.
  return mathf::Clamp(fit, 1, n);
}

void Dropdown::ScrollRows(int rows) {
  int n = static_cast<int>(options.size());
  // Keeps the last page full: 20 options with 6 visible allow a first row from 0 to 14.
  first_visible_ = mathf::Clamp(first_visible_ + rows, 0, std::max(0, n - visibleOptionCount()));
}

bool Dropdown::IsOptionVisible(int i) const {
  return expanded_ && i >= first_visible_ && i < first_visible_ + visibleOptionCount();
}

Rect Dropdown::OptionScreenRect(int i) const {
  const RectTransform* rt = gameObject().GetComponent<RectTransform>();
  if (!rt || i < first_visible_ || i >= first_visible_ + visibleOptionCount()) return {-1e6f, -1e6f, 0, 0};
  Rect r = rt->ScreenRect();
  int row = i - first_visible_;
  // Row 0 is at the top in both directions. Opening upward from y = 100 with 5 rows of 40, row 0
  // sits at 300 and row 4 at 140, right on the control's top edge.
  if (OpensUpward())
    return {r.x, r.y + r.height * static_cast<float>(visibleOptionCount() - row), r.width, r.height};
  return {r.x, r.y - r.height * static_cast<float>(row + 1), r.width, r.height};
}

Rect Dropdown::ListScreenRect() const {
  const RectTransform* rt = gameObject().GetComponent<RectTransform>();
  if (!rt) return {};
  Rect r = rt->ScreenRect();
  float h = r.height * static_cast<float>(visibleOptionCount());
  return {r.x, OpensUpward() ? r.y + r.height : r.y - h, r.width, h};
}

int Dropdown::OptionAt(Vec2 screen) const {
  if (!expanded_) return -1;
  for (int i = first_visible_; i < first_visible_ + visibleOptionCount(); ++i)
    if (OptionScreenRect(i).Contains(screen)) return i;
  return -1;
}

void Dropdown::OnPointerClick(PointerEventData&) {
  if (expanded_)
    Hide();
  else
    Show();
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  Hide();
}

}  // namespace ds

namespace ds {

void Dropdown::Inspect(Inspector& out) const {
  Selectable::Inspect(out);
  out.Field("value", value_);
  out.Field("option", value_ >= 0 && value_ < static_cast<int>(options.size()) ? options[value_].text : "");
  out.Field("options", static_cast<int>(options.size()));
  out.Field("expanded", expanded_);
}

}  // namespace ds
