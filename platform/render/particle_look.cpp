/*
 * Reports the look's sprite to an inspector as one field.
 */
#include "platform/render/particle_look.h"

#include "platform/inspector.h"

namespace ds {

void ParticleLook::Inspect(Inspector& out) const { out.Field("sprite", sprite); }

}  // namespace ds
