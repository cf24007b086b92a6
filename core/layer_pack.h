// Marks a group of layers in the scene; carries no data or behaviour.
#pragma once

#include "platform/component.h"

class LayerPack : public ds::Component {};
