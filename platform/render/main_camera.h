// The view the scene is drawn through: the main camera of the running scenes reduced to
// a CameraView, or a default side view when a scene has no camera.
#pragma once

#include "platform/render/camera_view.h"

namespace ds {

class Runtime;

CameraView MainCameraView(Runtime& runtime, Vec2 canvas);

}  // namespace ds
