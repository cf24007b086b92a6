// Contact detection: after every fixed step, the pairs of colliders that began to overlap
// since the previous step are told so.
//
//   trigger pair (at least one isTrigger): OnTriggerEnter / OnTriggerEnter2D to every
//     enabled component of both objects, each told the other collider
//   solid 3D pair: OnCollisionEnter with a Collision naming the other object
//   a trigger pair that stops overlapping: OnTriggerExit / OnTriggerExit2D
// A collider enabled while overlapping another counts as a new overlap; a collider that is
// disabled or destroyed leaves its pairs without an exit. 2D and 3D colliders never meet,
// nor do colliders of one object or of an object and its descendants (one moving body).
// Touching faces do not overlap.
//
// Broad phase: a sweep-and-prune over boxes sorted along the axis with the widest spread;
// only colliders whose box changed since the last step are tested again, so a scene of
// hundreds of still colliders and a few moving ones costs little. All working storage is
// kept between steps: a steady step allocates nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/runtime.h"

namespace ds {

class Collider;
class Collider2D;

class PhysicsSystem final : public RuntimeSystem {
 public:
  PhysicsSystem();
  ~PhysicsSystem() override;

  void AfterFixedStep() override;
  // Detects contacts now and delivers them (AfterFixedStep calls it).
  void Step();

  void Register(Collider& c);
  void Unregister(Collider& c);
  void Register(Collider2D& c);
  void Unregister(Collider2D& c);

  // Registered (enabled) colliders, for queries. Entries may be null (free slots).
  const std::vector<Collider*>& colliders3D() const;
  const std::vector<Collider2D*>& colliders2D() const;
  size_t overlappingPairs3D() const;
  size_t overlappingPairs2D() const;

  template <class C>
  struct World;

 private:
  std::unique_ptr<World<Collider>> world3d_;
  std::unique_ptr<World<Collider2D>> world2d_;
};

}  // namespace ds
