/*
 * Switches a component on and off and starts and stops routines under the component's object id.
 * The enabled flag is stored at once, but the runtime is told to activate or deactivate the
 * component only while its owner is active in the hierarchy.
 */
#include "platform/component.h"

#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/scene_object.h"

namespace ds {

// A copy is a new component: same settings, no lifecycle history, owned by the copy.
Component::Component(const Component& other)
    : Object(other), clone_(other.clone_), type_name_(other.type_name_), ticks_(other.ticks_), enabled_(other.enabled_) {}

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

const std::string& Component::name() const { return owner_->name(); }

bool Component::IsActiveAndEnabled() const { return live_; }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled || destroyed_) return;
  enabled_ = enabled;
  // With no owner, or an inactive one, the call ends with the new setting stored and no runtime
  // work done.
  if (!owner_ || !owner_->activeInHierarchy()) return;
  Runtime& rt = Runtime::Current();
  if (enabled)
    rt.Activate(*this);
  else
    rt.Deactivate(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // enabled_ is not tested: a disabled component on an active object can still start a routine.
  if (!owner_ || !owner_->activeInHierarchy() || destroyed_) {
    log::Warn("routine not started: {} on '{}' is inactive", TypeName(), owner_ ? owner_->name() : "?");
    return {};
  }
  return Runtime::Current().routines().Start(Id(), std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { Runtime::Current().routines().Stop(handle); }

void Component::StopAllRoutines() { Runtime::Current().routines().StopAllOf(Id()); }

}  // namespace ds
