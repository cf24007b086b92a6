// The game's sounds: synthesised once per process into the clip registry, and the sound
// player's list (keys, volumes, loop and music flags) that every scene carries.
#pragma once

namespace ds {

class Scene;

// Makes every clip the sound player names (idempotent; about 20 ms of work).
void InstallSoundBank();
// Adds the "AudioManager" object; the first one to come alive keeps playing for good.
void AddAudioManager(Scene& scene);

}  // namespace ds
