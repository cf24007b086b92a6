// Small helpers shared by the session controller's source files (not for other code).
#pragma once

#include <string_view>

#include "platform/object_ref.h"
#include "platform/physics/collider.h"
#include "platform/scene_object.h"
#include "presentation/audio_manager.h"
#include "services/tamber_game_manager.h"

namespace game_controller_detail {

inline const TamberGameManager& Tuning() { return TamberGameManager::Tuning(); }

// Every sound call looks the sound player up first; without one the sound is skipped.
inline void PlaySound(std::string_view clip, float volume) {
  if (auto* audio = ds::AudioManager::Find()) audio->Play(clip, volume);
}

inline void StopSound(std::string_view clip) {
  if (auto* audio = ds::AudioManager::Find()) audio->Stop(clip);
}

inline void Show(const ds::Ref<ds::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

inline bool IsShown(const ds::Ref<ds::SceneObject>& object) { return object && object->activeSelf(); }

// The world box of the 3D box on an obstacle (its break-through height).
inline float ObstacleHeight(ds::SceneObject& obstacle) {
  if (auto* box = obstacle.GetComponent<ds::BoxCollider>()) return box->bounds().Size().y;
  return 0;
}

}  // namespace game_controller_detail
