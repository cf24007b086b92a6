/*
 * Keeps listeners in registration order, so a raise reaches them oldest first; one registered
 * twice answers twice, and an entry whose reference yields null is passed over.
 */
#include "core/event.h"

#include "core/event_listener.h"

void Event::Register(EventListener& listener) { elisteners.emplace_back(&listener); }

void Event::Unregister(EventListener& listener) {
  for (auto it = elisteners.begin(); it != elisteners.end(); ++it) {
    if (it->Get() == &listener) {
      elisteners.erase(it);
      return;
    }
  }
}

void Event::Occurred(ds::SceneObject* go) {
  for (size_t i = 0; i < elisteners.size(); ++i)
    if (EventListener* listener = elisteners[i].Get()) listener->OnEventOccurs(go);
}
