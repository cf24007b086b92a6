// Easing curves: map a tween's linear progress (0..1) to the progress it shows.
// Every curve starts at 0 and ends at 1; the back and elastic curves overshoot between.
#pragma once

#include <string_view>

namespace ds::tween {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// What a tween uses unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// t is clamped to [0, 1]; the result is exactly 0 at 0 and exactly 1 at 1.
float Evaluate(Ease ease, float t);

// "OutQuad" -> Ease::OutQuad, for content files and scripts; false when unknown.
bool ParseEase(std::string_view name, Ease& out);
std::string_view EaseName(Ease ease);

}  // namespace ds::tween
