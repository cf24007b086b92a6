// A scene-configured list of callbacks that take one scene object: the response of an
// event listener. Scene content adds the callbacks (which operation answers which
// channel is scene data).
// TODO(rt-scene): derive from the scene layer's callback list once it lands; this keeps
// the same surface (AddListener / Invoke) so content does not change.
#pragma once

#include <functional>
#include <vector>

namespace ds {
class SceneObject;
}

class SceneObjectEvent {
 public:
  using Callback = std::function<void(ds::SceneObject*)>;

  void AddListener(Callback callback) { callbacks_.push_back(std::move(callback)); }
  void RemoveAllListeners() { callbacks_.clear(); }
  size_t listenerCount() const { return callbacks_.size(); }

  // Calls every callback in the order added. A callback may not add callbacks to this
  // same list while it runs (the list is walked by index, so it would be called too).
  void Invoke(ds::SceneObject* go) const {
    for (size_t i = 0; i < callbacks_.size(); ++i) callbacks_[i](go);
  }

 private:
  std::vector<Callback> callbacks_;
};
