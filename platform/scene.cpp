/*
 * Keeps a scene's root objects in one owning list, from which a subtree can be taken out and
 * handed over whole.
 */
#include "platform/scene.h"

#include <algorithm>

namespace ds {

Scene::~Scene() = default;

SceneObject* Scene::CreateObject(std::string name) {
  roots_.push_back(std::make_unique<SceneObject>(std::move(name), this));
  return roots_.back().get();
}

std::unique_ptr<SceneObject> Scene::Detach(SceneObject* object) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& p) { return p.get() == object; });
  // Null means the object is not a root here, for example because it has a parent.
  if (it == roots_.end()) return nullptr;
  std::unique_ptr<SceneObject> owned = std::move(*it);
  roots_.erase(it);
  return owned;
}

void Scene::Attach(std::unique_ptr<SceneObject> object) {
  object->parent_ = nullptr;
  // Each node stores its own scene pointer, so the whole subtree is updated.
  object->ForEachInTree([&](SceneObject& o) { o.scene_ = this; });
  roots_.push_back(std::move(object));
}

}  // namespace ds
