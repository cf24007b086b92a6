/*
 * Computes easing curves as closed-form functions of progress and converts between curve values
 * and their text names. Evaluate settles both ends itself and passes only progress strictly
 * between 0 and 1 to Raw, which picks the formula. The bounce and elastic families are built from
 * one "out" helper each, mirrored for "in" and joined at half size for "in-out". The name table is
 * indexed by the enum's numeric value, so enum and table must change together.
 */
#include "platform/tween/ease.h"

#include <array>
#include <cmath>

#include "platform/math.h"

namespace ds::tween {
namespace {

constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas that meet at height 1. With n = d * d, the first reaches 1 at t = 1/d; the second
// starts there, 0.5/d from its centre, giving 0.25 + 0.75 = 1. Changing one offset without its
// matching constant makes the curve jump.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// The 0.75 shift starts the sine at -1, so t = 0 gives 0. At t = 1 the decayed swing still leaves
// about 0.0005 above 1, which Evaluate hides.
float OutElastic(float t) {
  constexpr float period = 2 * kPi / 3;
  return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * period) + 1;
}

float Raw(Ease e, float t) {
  switch (e) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1 - std::pow(1 - t, 4.0f);
    case Ease::InOutQuart: return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: return 1 - std::pow(1 - t, 5.0f);
    case Ease::InOutQuint: return t < 0.5f ? 16 * t * t * t * t * t : 1 - std::pow(-2 * t + 2, 5.0f) / 2;
    case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                      : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
    case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack:
      return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                      : (std::pow(2 * t - 2, 2.0f) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
    case Ease::InElastic: return 1 - OutElastic(1 - t);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::InOutElastic:
      return t < 0.5f ? (1 - OutElastic(1 - 2 * t)) / 2 : (1 + OutElastic(2 * t - 1)) / 2;
    // Mirrored in time and value: the small bounces come first.
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  // Reached only by a value outside the enumerators, which then acts as Linear.
  return t;
}

// Must keep the enum's order: the assertion below checks the count, not that each name sits at its
// own index.
constexpr std::array<std::string_view, 31> kNames = {
    "Linear",    "InSine",    "OutSine",    "InOutSine",    "InQuad",     "OutQuad",     "InOutQuad",
    "InCubic",   "OutCubic",  "InOutCubic", "InQuart",      "OutQuart",   "InOutQuart",  "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",    "OutExpo",      "InOutExpo",  "InCirc",      "OutCirc",
    "InOutCirc", "InBack",    "OutBack",    "InOutBack",    "InElastic",  "OutElastic",  "InOutElastic",
    "InBounce",  "OutBounce", "InOutBounce",
};
static_assert(static_cast<size_t>(Ease::InOutBounce) + 1 == kNames.size());

}  // namespace

float Evaluate(Ease ease, float t) {
  // The closed forms miss the ends by a rounding error (the expo curves by 1/1024), and
  // a tween must land exactly on its target.
  if (!(t > 0)) return 0;
  // Also keeps the circular curves from taking the square root of a negative number.
  if (t >= 1) return 1;
  return Raw(ease, t);
}

// Matches exactly, including case; on failure `out` keeps its previous value.
bool ParseEase(std::string_view name, Ease& out) {
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) {
      out = static_cast<Ease>(i);
      return true;
    }
  }
  return false;
}

// An out-of-range value yields "Linear", in line with Raw's fallback; a negative one becomes a
// huge index and fails the same test.
std::string_view EaseName(Ease ease) {
  auto i = static_cast<size_t>(ease);
  return i < kNames.size() ? kNames[i] : "Linear";
}

}  // namespace ds::tween
