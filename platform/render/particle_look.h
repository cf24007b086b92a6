// How a particle effect's particles look: a procedural sprite per particle ("soil_chunk"
// for debris, "smoke", "spark", "coin"), turned by each particle's rotation and tinted by
// its colour. Put it beside the ParticleSystem; without one, particles are soft dots.
#pragma once

#include <string>

#include "platform/component.h"

namespace ds {

class ParticleLook : public Component {
 public:
  std::string sprite;
  void Inspect(Inspector& out) const override;
};

}  // namespace ds
