#include "platform/ui/dropdown.h"
#include "platform/inspector.h"

#include "platform/runtime.h"
#include "platform/scene_object.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"

namespace ds {

void Dropdown::SetValue(int v) {
  int clamped = options.empty() ? 0 : mathf::Clamp(v, 0, static_cast<int>(options.size()) - 1);
  if (clamped == value_) {
    RefreshShownValue();
    return;
  }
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
  EventSystem::Current().SetOpenDropdown(this);
}

void Dropdown::Hide() {
  if (!expanded_) return;
  expanded_ = false;
  if (Runtime::HasCurrent()) EventSystem::Current().SetOpenDropdown(nullptr, this);
}

bool Dropdown::OpensUpward() const {
  const RectTransform* rt = gameObject().GetComponent<RectTransform>();
  if (!rt) return false;
  Rect r = rt->ScreenRect();
  float needed = r.height * static_cast<float>(options.size());
  float below = r.y, above = static_cast<float>(Runtime::Current().screen().height) - (r.y + r.height);
  return needed > below && above > below;
}

Rect Dropdown::OptionScreenRect(int i) const {
  const RectTransform* rt = gameObject().GetComponent<RectTransform>();
  if (!rt) return {};
  Rect r = rt->ScreenRect();
  int n = static_cast<int>(options.size());
  if (OpensUpward()) return {r.x, r.y + r.height * static_cast<float>(n - i), r.width, r.height};
  return {r.x, r.y - r.height * static_cast<float>(i + 1), r.width, r.height};
}

int Dropdown::OptionAt(Vec2 screen) const {
  if (!expanded_) return -1;
  for (int i = 0; i < static_cast<int>(options.size()); ++i)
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
