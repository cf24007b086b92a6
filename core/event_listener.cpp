/*
 * Ties registration to the enabled state: without a channel at enable time nothing is registered,
 * and disabling then has nothing to undo.
 */
#include "core/event_listener.h"

#include "platform/inspector.h"

void EventListener::OnEnable() {
  if (!gEvent) return;
  gEvent->Register(*this);
  registered_ = gEvent;
}

void EventListener::OnDisable() {
  if (registered_) registered_->Unregister(*this);
  registered_.reset();
}

void EventListener::Inspect(ds::Inspector& out) const {
  out.Field("gEvent", gEvent ? std::string_view(gEvent->name()) : std::string_view());
  out.Field("responses", static_cast<int>(response.Count()));
}
