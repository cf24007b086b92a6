// Answers an event channel with a scene-configured response while it is enabled.
#pragma once

#include "core/event.h"
#include "core/scene_object_event.h"
#include "platform/component.h"

class EventListener : public ds::Component {
 public:
  EventAsset gEvent;
  SceneObjectEvent response;

  void OnEnable() override;
  void OnDisable() override;

  void OnEventOccurs(ds::SceneObject* go) { response.Invoke(go); }

  void Inspect(ds::Inspector& out) const override;

 private:
  // The channel this listener is on, so a channel swapped while enabled is left cleanly.
  EventAsset registered_;
};
