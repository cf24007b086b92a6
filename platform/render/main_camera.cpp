#include "platform/render/main_camera.h"

#include "platform/camera.h"
#include "platform/runtime.h"

namespace ds {

CameraView MainCameraView(Runtime& runtime, Vec2 canvas) {
  CameraView view;
  view.canvas = canvas;
  const ScreenState& screen = runtime.screen();
  view.screen = {static_cast<float>(screen.width), static_cast<float>(screen.height)};
  // Scenes without a camera (a screen made only of UI) get a neutral side view.
  if (const Camera* camera = Camera::main()) {
    view.camera = camera;
    view.background = camera->backgroundColor;
    view.orthographicSize = camera->orthographicSize;
    view.fieldOfView = camera->fieldOfView;
    view.position = camera->transform().position();
  }
  return view;
}

}  // namespace ds
