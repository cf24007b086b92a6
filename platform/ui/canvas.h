// The root of a UI tree. A screen-space overlay canvas covers the screen and scales its
// reference resolution (540 x 960 unless set) to the real one, matching height by
// default, so a layout made for the reference portrait screen fits any phone. A world-space
// canvas is a flat panel placed in the scene, seen through the main camera.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace ds {

class Graphic;

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;  // higher draws later, on top
  Vec2 referenceResolution{540, 960};
  float matchWidthOrHeight = 1;  // 0 matches width, 1 height, between blends

  // Canvas units to screen pixels (1 for a world-space canvas).
  float scaleFactor() const;
  // Places an overlay canvas over the current screen; queries call it.
  void SyncToScreen() const;
  bool isRootCanvas() const;

  // Enabled root canvases, in drawing order (sorting order, then the order enabled).
  // `out` is cleared first.
  static void RootCanvasesInDrawOrder(std::vector<Canvas*>& out);
  // Graphics of every root canvas in drawing order (parents before children, siblings in
  // order), skipping inactive objects and disabled graphics. `out` is cleared first.
  static void GraphicsInDrawOrder(std::vector<Graphic*>& out, std::vector<Canvas*>& scratch);
  // The outermost canvas above (or on) an object.
  static Canvas* RootOf(const SceneObject& object);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace ds
