// The object that carries the game's long-lived services (tuning facade, scene recorder,
// scene-load watcher). Every scene holds one so whichever scene opens first sets them
// up; the copies brought in by later scenes remove themselves, leaving one.
#pragma once

namespace ds {

class Scene;

inline constexpr const char* kGameServicesObjectName = "GameServices";

void AddGameServices(Scene& scene);

}  // namespace ds
