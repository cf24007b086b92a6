// A UI picture: a named sprite (or a plain colour block) that may be drawn partly, as a
// gauge fills.
#pragma once

#include <string>

#include "platform/render/fill_amount.h"
#include "platform/ui/graphic.h"

namespace ds {

// Simple draws the whole picture; Filled draws the part given by the fill settings.
enum class ImageType { Simple, Filled };

// Where the fill starts. Horizontal: Left, Right. Vertical: Bottom, Top.
// Radial360: Bottom, Right, Top, Left (the angle the sweep begins at).
enum FillOrigin : int {
  kFillOriginLeft = 0, kFillOriginRight = 1,
  kFillOriginBottom = 0, kFillOriginTop = 1,
  kRadialOriginBottom = 0, kRadialOriginRight = 1, kRadialOriginTop = 2, kRadialOriginLeft = 3,
};

class Image : public Graphic {
 public:
  std::string sprite;  // sprite name; empty draws a plain rectangle of `color`
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;
  // Pixel size of the sprite when known (for preserveAspect); 0 when unknown.
  Vec2 spriteSize;

  float fillAmount() const { return fill_amount_; }
  // Clamped to 0..1.
  void SetFillAmount(float amount);

  // The rectangle the picture takes inside the element's rect (local units), honouring
  // preserveAspect.
  Rect DrawRect() const;
  FillSettings fillSettings() const { return {fillMethod, fillOrigin, fillClockwise}; }
  // For horizontal and vertical fills: the filled part of DrawRect() (all of it for a
  // simple image).
  Rect FilledRect() const;
  // For radial fills: the swept arc in degrees, counter-clockwise from +x (start, sweep);
  // a negative sweep turns clockwise.
  void RadialArc(float& start_degrees, float& sweep_degrees) const;

  void Inspect(Inspector& out) const override;

 private:
  float fill_amount_ = 1;
};

}  // namespace ds
