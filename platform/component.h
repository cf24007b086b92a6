// Base of every behaviour attached to a scene object.
//
// Lifecycle, in the order the runtime enforces it (see docs/runtime.md):
//   Awake        once, when the object is first active in the hierarchy (after a whole
//                scene or copy has been built, so scene references are already set)
//   OnEnable     each time the component becomes enabled and its object active
//   Start        once, before the first fixed step or frame the component takes part in
//   FixedUpdate  every fixed step; then trigger and collision notifications (enter, exit)
//   Update       every rendered frame; then routines and tweens advance
//   LateUpdate   after every frame
//   OnDisable    each time it stops being enabled-and-active
//   OnDestroy    once, when it or its object is destroyed
// Ticking is opt-in: only classes that override Update, FixedUpdate or LateUpdate are
// put on those lists (detected at compile time in SceneObject::AddComponent).
#pragma once

#include <string>
#include <string_view>

#include "platform/object_ref.h"
#include "platform/routine.h"

namespace ds {

class SceneObject;
class Transform;
class Collider;
class Collider2D;
struct Collision;
class Inspector;

enum TickFlags : unsigned {
  kTickNone = 0,
  kTickUpdate = 1,
  kTickFixed = 2,
  kTickLate = 4,
};

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  ~Component() override;

  SceneObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  // The concrete class name, e.g. "GameController" (for scripts and the debug overlay).
  std::string_view TypeName() const { return type_name_; }

  // Routines run on the runtime's clock and end when this object is deactivated or
  // this component is destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // Writes the fields QA and scripts may ask about, named as the game's documents name them.
  virtual void Inspect(Inspector& out) const {}

  // lifecycle
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // physics
  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnTriggerEnter2D(Collider2D& other) {}
  virtual void OnTriggerExit(Collider& other) {}
  virtual void OnTriggerExit2D(Collider2D& other) {}
  virtual void OnCollisionEnter(Collision& collision) {}
  // application
  virtual void OnApplicationFocus(bool focused) {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class SceneObject;
  friend class Runtime;
  using CloneFn = Component* (*)(const Component&);

  SceneObject* owner_ = nullptr;
  CloneFn clone_ = nullptr;
  std::string_view type_name_;
  unsigned ticks_ = kTickNone;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable delivered and not yet OnDisable
  bool destroyed_ = false;
};

}  // namespace ds
