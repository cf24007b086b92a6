// A scene-configured list of callbacks that take one scene object: the response of an
// event listener. Scene content adds the callbacks (which operation answers which
// channel is scene data).
#pragma once

#include "platform/callbacks.h"

namespace ds {
class SceneObject;
}

class SceneObjectEvent : public ds::Callbacks<ds::SceneObject*> {};
