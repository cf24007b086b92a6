// The object that carries the game's long-lived services (tuning facade, scene recorder,
// scene-load watcher, analytics and social SDK starters). Every scene holds one so
// whichever scene opens first sets them up; the copies brought in by later scenes remove
// themselves, leaving one (the analytics starter still starts its service once per scene).
#pragma once

namespace ds {

class Scene;

inline constexpr const char* kGameServicesObjectName = "GameServices";

void AddGameServices(Scene& scene);

}  // namespace ds
