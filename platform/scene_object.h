// A named object in a scene: a transform, a tag, an active flag, components, children.
//
// Objects are created with Scene::CreateObject or SceneObject::CreateChild and copied
// with Runtime::Instantiate; they are freed only by Runtime::Destroy, at a safe point.
// Hold a Ref<SceneObject> (never a raw pointer) across frames.
#pragma once

#include <cxxabi.h>

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/transform.h"

namespace ds {

class Scene;

namespace component_detail {

template <class T>
Component* Clone(const Component& source) {
  if constexpr (std::is_copy_constructible_v<T>) {
    return new T(static_cast<const T&>(source));
  } else {
    return nullptr;
  }
}

std::string ShortTypeName(const char* mangled);

template <class T>
std::string_view TypeName() {
  static const std::string name = ShortTypeName(typeid(T).name());
  return name;
}

// A class ticks only if it overrides the handler itself (or through a base of its own).
template <class T>
constexpr unsigned Ticks() {
  unsigned t = kTickNone;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) t |= kTickUpdate;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) t |= kTickFixed;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) t |= kTickLate;
  return t;
}

}  // namespace component_detail

class SceneObject : public Object {
 public:
  SceneObject(std::string name, Scene* scene);
  ~SceneObject() override;
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return active_self_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene* scene() const { return scene_; }
  SceneObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
  SceneObject* CreateChild(std::string name);
  // Moves this object under another one (or to the scene root when null).
  void SetParent(SceneObject* new_parent, bool world_position_stays = true);
  // The descendant at a slash-separated path of child names ("Body/Head").
  SceneObject* FindChild(std::string_view path) const;

  bool IsDestroyed() const { return destroy_requested_; }

  template <class T, class... A>
  T* AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from ds::Component");
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = owned.get();
    Component* base = raw;
    base->owner_ = this;
    base->clone_ = &component_detail::Clone<T>;
    base->type_name_ = component_detail::TypeName<T>();
    base->ticks_ = component_detail::Ticks<T>();
    components_.push_back(std::move(owned));
    ComponentAdded(*base);
    return raw;
  }

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
    return nullptr;
  }

  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
  }

  // This object first, then its descendants depth first.
  template <class T>
  T* GetComponentInChildren(bool include_inactive = false) const {
    if (!include_inactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (auto& child : children_)
      if (T* t = child->GetComponentInChildren<T>(include_inactive)) return t;
    return nullptr;
  }

  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool include_inactive = false) const {
    if (!include_inactive && !activeInHierarchy()) return;
    GetComponents<T>(out);
    for (auto& child : children_) child->GetComponentsInChildren<T>(out, include_inactive);
  }

  template <class T>
  T* GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Visits this object and every descendant, depth first.
  template <class Fn>
  void ForEachInTree(Fn&& fn) {
    fn(*this);
    for (auto& child : children_) child->ForEachInTree(fn);
  }

 private:
  friend class Runtime;
  friend class Scene;
  void ComponentAdded(Component& c);
  // Delivers Awake/OnEnable/OnDisable to this subtree after an activation change.
  void PropagateActivation(bool now_active);

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_self_ = true;
  bool destroy_requested_ = false;
  Transform transform_{*this};
  Scene* scene_;
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<SceneObject>> children_;
};

}  // namespace ds
