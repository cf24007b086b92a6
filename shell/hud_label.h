// A line of HUD text (depth, collected money).
// TODO(rt-scene): replaced by the UI canvas Text once it lands; the session controller
// only sets `text`.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/inspector.h"

class HudLabel : public ds::Component {
 public:
  std::string text;

  void Inspect(ds::Inspector& out) const override { out.Field("text", std::string_view(text)); }
};
