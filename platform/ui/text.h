// A UI label.
#pragma once

#include <string>

#include "platform/ui/graphic.h"

namespace ds {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

struct TextEffect {
  bool enabled = false;
  Color color{0, 0, 0, 0.5f};
  Vec2 distance{1, -1};  // canvas units
};

class Text : public Graphic {
 public:
  std::string text;
  int fontSize = 24;  // canvas units
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool bold = false;
  bool wrap = true;           // wrap at the rect's width; overflow shows beyond its height
  bool bestFit = false;       // shrink to fit the rect, down to minFontSize
  int minFontSize = 10;
  TextEffect outline;
  TextEffect shadow;

  void SetText(std::string value) { text = std::move(value); }
  void Inspect(Inspector& out) const override;
};

}  // namespace ds
