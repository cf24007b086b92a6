// A loaded scene: its name, build index and root objects.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene_object.h"

namespace ds {

class Scene {
 public:
  Scene(std::string name, int build_index) : name_(std::move(name)), build_index_(build_index) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return build_index_; }

  SceneObject* CreateObject(std::string name);
  const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }

 private:
  friend class SceneObject;
  friend class Runtime;
  std::unique_ptr<SceneObject> Detach(SceneObject* object);
  void Attach(std::unique_ptr<SceneObject> object);

  std::string name_;
  int build_index_;
  std::vector<std::unique_ptr<SceneObject>> roots_;
};

// What a scene is made of: a name, a build index and a function that fills it.
// The content lives in content/, the logic in the game's folders.
struct SceneDefinition {
  std::string name;
  int build_index = -1;
  std::function<void(Scene&)> build;
};

enum class LoadSceneMode { Single, Additive };

// Handed out by an asynchronous load; `isDone` turns true once the scene is in place.
struct AsyncOperation {
  bool isDone = false;
  float progress = 0;
};

}  // namespace ds
