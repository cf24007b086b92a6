// A collider's place in the physics world. Copying a collider (a template copy) must not
// copy its registration: the copy registers itself when it is enabled.
#pragma once

#include <cstdint>

namespace ds {

class PhysicsProxy {
 public:
  static constexpr uint32_t kNone = UINT32_MAX;
  PhysicsProxy() = default;
  PhysicsProxy(const PhysicsProxy&) {}
  PhysicsProxy& operator=(const PhysicsProxy&) { return *this; }
  bool registered() const { return slot != kNone; }
  uint32_t slot = kNone;
};

// Every layer (SceneObject::layer 0..31) set.
inline constexpr uint32_t kAllLayers = 0xffffffffu;
inline bool LayerInMask(int layer, uint32_t mask) {
  return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0;
}

}  // namespace ds
