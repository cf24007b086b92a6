#include "platform/render/main_camera.h"

#include "platform/runtime.h"

namespace ds {

CameraView MainCameraView(const Runtime& runtime, Vec2 canvas) {
  // Scenes without a camera (the loading screen is all UI) get a neutral side view.
  CameraView view;
  view.canvas = canvas;
  return view;
}

}  // namespace ds
