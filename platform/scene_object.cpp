/*
 * Maintains the object tree: who owns whom, which objects are active, and lookup by path. An
 * object counts as active only if its own flag and those of its ancestors are set. SetActive and
 * SetParent therefore compare that result before and after their change, and walk the subtree
 * through the current Runtime only when it differs.
 */
#include "platform/scene_object.h"

#include <cstdlib>

#include "platform/runtime.h"
#include "platform/scene.h"

namespace ds {

namespace component_detail {
std::string ShortTypeName(const char* mangled) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string full = (status == 0 && demangled) ? demangled : mangled;
  std::free(demangled);
  // Keeps what follows the last "::", so "ds::Scene" becomes "Scene".
  size_t colon = full.rfind("::");
  return colon == std::string::npos ? full : full.substr(colon + 2);
}
}  // namespace component_detail

SceneObject::SceneObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {}

SceneObject::~SceneObject() = default;

bool SceneObject::activeInHierarchy() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (!o->active_self_) return false;
  return true;
}

void SceneObject::SetActive(bool active) {
  if (active_self_ == active) return;
  bool was = activeInHierarchy();
  active_self_ = active;
  bool now = activeInHierarchy();
  // Under an inactive parent both values are false, so only the flag changes and no handler runs.
  if (was != now) PropagateActivation(now);
}

void SceneObject::PropagateActivation(bool now_active) {
  Runtime& rt = Runtime::Current();
  // Index loops: handlers may add components or children while we walk.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (c.destroyed_) continue;
    if (now_active) {
      rt.Activate(c);
    } else {
      rt.Deactivate(c);
      // Comes after Deactivate, so routines started while disabling are stopped too.
      rt.routines().StopAllOf(c.Id());
    }
  }
  for (size_t i = 0; i < children_.size(); ++i) {
    SceneObject& child = *children_[i];
    // A child switched off by its own flag was inactive before and stays so, and its subtree with
    // it.
    if (child.active_self_) child.PropagateActivation(now_active);
  }
}

SceneObject* SceneObject::CreateChild(std::string name) {
  auto child = std::make_unique<SceneObject>(std::move(name), scene_);
  child->parent_ = this;
  SceneObject* raw = child.get();
  children_.push_back(std::move(child));
  return raw;
}

void SceneObject::SetParent(SceneObject* new_parent, bool world_position_stays) {
  if (new_parent == parent_) return;
  for (SceneObject* p = new_parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // Pose and activity are read first because the move changes the parent chain they are compared
  // against.
  Vec3 world_pos = transform_.position();
  Quat world_rot = transform_.rotation();
  bool was_active = activeInHierarchy();

  std::unique_ptr<SceneObject> owned;
  if (parent_) {
    auto& kids = parent_->children_;
    for (auto it = kids.begin(); it != kids.end(); ++it) {
      if (it->get() == this) {
        // Ownership is taken before the erase, which would otherwise free this object.
        owned = std::move(*it);
        kids.erase(it);
        break;
      }
    }
  } else if (scene_) {
    owned = scene_->Detach(this);
  }
  if (!owned) return;

  parent_ = new_parent;
  if (new_parent) {
    Scene* target = new_parent->scene_;
    ForEachInTree([&](SceneObject& o) { o.scene_ = target; });
    new_parent->children_.push_back(std::move(owned));
  } else {
    scene_->Attach(std::move(owned));
  }
  if (world_position_stays) {
    transform_.SetPosition(world_pos);
    transform_.SetRotation(world_rot);
  }
  // Handlers run last, when the new parent, scene and pose are in place.
  bool now_active = activeInHierarchy();
  if (was_active != now_active) PropagateActivation(now_active);
}

// Each pass consumes one path part: "Body/Head" finds "Body", leaves "Head", then searches Body's
// children. A missing part ends the walk with null, and so does an empty path. Among children with
// equal names the first one not marked for destruction wins; inactive ones count.
SceneObject* SceneObject::FindChild(std::string_view path) const {
  const SceneObject* cur = this;
  while (!path.empty() && cur) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const SceneObject* next = nullptr;
    for (auto& child : cur->children_) {
      if (child->name_ == part && !child->destroy_requested_) {
        next = child.get();
        break;
      }
    }
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<SceneObject*>(cur == this ? nullptr : cur);
}

void SceneObject::ComponentAdded(Component& c) { Runtime::Current().ComponentAdded(c); }

}  // namespace ds
