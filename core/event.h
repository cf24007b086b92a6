// An event channel: a shared asset that listeners register with while they are enabled.
// Raising it with a scene object calls every registered listener's response with it.
// Assets are shared, not copied: components hold a std::shared_ptr<Event>, and a copied
// template raises the same channel as its original.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/object_ref.h"

namespace ds {
class SceneObject;
}
class EventListener;

class Event {
 public:
  explicit Event(std::string name = {}) : name_(std::move(name)) {}

  std::vector<ds::Ref<EventListener>> elisteners;

  void Register(EventListener& listener);
  // Removes the first occurrence only.
  void Unregister(EventListener& listener);
  // Calls the listeners by index from first to last, reading the count before every
  // call, so a listener that unregisters itself (or another) during the call is safe.
  void Occurred(ds::SceneObject* go);

  const std::string& name() const { return name_; }

 private:
  std::string name_;
};

using EventAsset = std::shared_ptr<Event>;
