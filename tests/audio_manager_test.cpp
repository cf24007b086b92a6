// The sound player: switches, the loop rule, duplicates across scene loads, and the
// clips every key needs — all through the recording backend.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/sound_bank.h"
#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/scene.h"
#include "platform/service.h"
#include "platform/store/memory_store.h"
#include "presentation/audio_manager.h"
#include "presentation/sound_clips_key_holder.h"

namespace {

using namespace ds;

// Gives each test two scenes that both add an audio manager, so that a second load produces a
// duplicate. Members are destroyed in reverse order: the runtime goes first, while the store and
// the backend are still registered for whatever its objects do on the way out.
class AudioManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    runtime.RegisterScene({"First", 0, [](Scene& s) { AddAudioManager(s); }});
    runtime.RegisterScene({"Second", 1, [](Scene& s) { AddAudioManager(s); }});
  }
  // LoadScene only asks for the load and ApplyPendingLoad carries it out; the single frame then
  // lets Start run.
  void Open(const char* scene) {
    runtime.LoadScene(scene);
    runtime.ApplyPendingLoad();
    runtime.RunFrames(1);  // Start: the music begins
  }
  // Dereferences Instance unchecked, so call it only after Open.
  AudioManager& Manager() { return *AudioManager::Instance; }

  MemoryStore store;
  ScopedService<KeyValueStore> store_scope{&store};
  RecordingAudioBackend backend;
  ScopedService<AudioBackend> backend_scope{&backend};
  Runtime runtime;
};

// The test has stored no switch when the scene opens, so the music must start without one. The
// table then covers the four combinations of the two switches: {0, 1}, for example, must silence
// the music and still let the coin play.
TEST_F(AudioManagerTest, MusicStartsBeforeTheFirstFrameAndSwitchesSilenceOnlyTheirKind) {
  Open("First");
  EXPECT_EQ(backend.PlayCount("music"), 1);

  struct Case {
    int music_on, effects_on;
    bool music_plays, coin_plays;
  };
  const Case cases[] = {{1, 1, true, true}, {0, 1, false, true}, {1, 0, true, false}, {0, 0, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "MusicOn=" << c.music_on << " SoundEffectOn=" << c.effects_on);
    // Both kinds are stopped first because a sound that is still playing is not started again,
    // which would give a count of 0 even with its switch on. The journal is cleared after the
    // stops so that it holds this case alone.
    Manager().Stop("music");
    Manager().StopAllSoundEffects();
    backend.ClearJournal();
    // The switches go straight into the store with no call to the manager, so Play has to pick up
    // the current values by itself.
    store.SetInt("MusicOn", c.music_on);
    store.SetInt("SoundEffectOn", c.effects_on);
    Manager().Play("music", 0.1f);
    Manager().Play("coin", 0.1f);
    EXPECT_EQ(backend.PlayCount("music"), c.music_plays ? 1 : 0);
    EXPECT_EQ(backend.PlayCount("coin"), c.coin_plays ? 1 : 0);
  }
}

// Fifty requests arrive, one per fixed step, with the volume rising from 0 to 0.98. A change of
// volume must not count as a new start.
TEST_F(AudioManagerTest, LoopRequestedEveryStepStartsOnceAndStopsOnRequest) {
  Open("First");
  for (int step = 0; step < 50; ++step) {
    Manager().Play("drill_turning", step / 50.0f);
    runtime.StepFixed(1);
  }
  EXPECT_EQ(backend.PlayCount("drill_turning"), 1);
  Manager().Stop("drill_turning");
  Manager().Stop("drill_turning");  // not playing any more: nothing to stop
  EXPECT_EQ(backend.StopCount("drill_turning"), 1);
  Manager().Play("drill_turning", 1);
  // The journal was not cleared, so 2 is the first start plus the one after the stop.
  EXPECT_EQ(backend.PlayCount("drill_turning"), 2);
}

// The second request falls while the chime is still sounding and is dropped. Without the frames in
// between, the third would be dropped too and the count would stay at 1.
TEST_F(AudioManagerTest, OneShotPlaysAgainOnlyAfterItEnded) {
  Open("First");
  Manager().Play("coin", 0.1f);
  Manager().Play("coin", 0.1f);
  EXPECT_EQ(backend.PlayCount("coin"), 1);
  runtime.RunFrames(120);  // two seconds: the chime is long over
  Manager().Play("coin", 0.1f);
  EXPECT_EQ(backend.PlayCount("coin"), 2);
}

TEST_F(AudioManagerTest, StopAllSoundEffectsKeepsTheMusic) {
  Open("First");
  for (const char* key : {"alarm", "smoke_out", "device_working"}) Manager().Play(key, 0.1f);
  Manager().StopAllSoundEffects();
  std::vector<std::string> playing = backend.Playing();
  // Compares the whole list, so a surviving effect fails the test just as missing music would.
  EXPECT_EQ(playing, std::vector<std::string>{"music"});
}

// Three loads each bring a manager of their own. The pointer is taken after the first load, so the
// test shows that the oldest one stays and the later two are gone, and not merely that one is
// left.
TEST_F(AudioManagerTest, SecondSceneKeepsTheFirstPlayerAndItsMusic) {
  Open("First");
  AudioManager* first = AudioManager::Instance.Get();
  Open("Second");
  Open("First");
  EXPECT_EQ(AudioManager::Instance.Get(), first);
  EXPECT_EQ(runtime.FindObjectsOfType<AudioManager>().size(), 1u);
  EXPECT_EQ(backend.PlayCount("music"), 1) << "music carries on across loads, never restarted";
  EXPECT_EQ(backend.StopCount("music"), 0);
}

TEST_F(AudioManagerTest, UnknownKeyWarnsAndDoesNothing) {
  Open("First");
  std::vector<std::string> warnings;
  // The sink writes to a local vector by reference, so it has to be removed before the test
  // returns.
  int token = log::AddSink([&](log::Level level, std::string_view m) {
    if (level == log::Level::Warn) warnings.emplace_back(m);
  });
  // Opening the scene has already recorded the start of the music; without this the check for an
  // empty journal would fail.
  backend.ClearJournal();
  Manager().Play("Music", 0.1f);  // keys match exactly, letter case included
  Manager().Stop("nope");
  log::RemoveSink(token);
  EXPECT_TRUE(backend.events().empty());
  EXPECT_EQ(warnings, (std::vector<std::string>{"Sound: Music not found!", "Sound: nope not found!"}));
}

TEST(SoundBank, EveryKeyHasAPleasantClip) {
  InstallSoundBank();
  const std::string_view keys[] = {SoundClipsKeyHolder::Music,       SoundClipsKeyHolder::DeviceWorking,
                                   SoundClipsKeyHolder::Upgrade,     SoundClipsKeyHolder::Coin,
                                   SoundClipsKeyHolder::DrillBroke,  SoundClipsKeyHolder::DrillTurning,
                                   SoundClipsKeyHolder::SoilDrilling, SoundClipsKeyHolder::SmokeOut,
                                   SoundClipsKeyHolder::Alarm,       SoundClipsKeyHolder::GoldPicking};
  for (std::string_view key : keys) {
    SCOPED_TRACE(std::string(key));
    auto clip = AudioClipRegistry::Shared().Find(key);
    // Asserted rather than expected, since the lines below dereference the clip.
    ASSERT_TRUE(clip);
    EXPECT_GT(clip->length(), 0.1f);
    int peak = 0;
    // Widened to int before abs, because the size of -32768 does not fit in 16 bits.
    for (int16_t s : clip->samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 3000) << "audible";
    EXPECT_LT(peak, 32500) << "never clipped";
    // The WAV encoding round-trips (designers export and replace clips by name).
    AudioClip decoded;
    ASSERT_TRUE(DecodeWav(EncodeWav(*clip), decoded));
    EXPECT_EQ(decoded.samples, clip->samples);
  }
}

// A loop jumps from its last sample to its first, and a jump larger than those within the clip is
// heard as a click. The floor of 600 spares quiet clips: with a largest inner step of 200 a seam
// of 500 passes, while with 900 a seam of 1000 fails.
TEST(SoundBank, LoopsJoinWithoutAClick) {
  InstallSoundBank();
  for (std::string_view key : {"drill_turning", "soil_drilling", "smoke_out", "alarm", "device_working", "music"}) {
    SCOPED_TRACE(std::string(key));
    auto clip = AudioClipRegistry::Shared().Find(key);
    ASSERT_TRUE(clip);
    const auto& s = clip->samples;
    int largest_step = 0;
    // Starts at 1 because each sample is compared with the one before it.
    for (size_t i = 1; i < s.size(); ++i) largest_step = std::max(largest_step, std::abs(s[i] - s[i - 1]));
    const int seam = std::abs(s.front() - s.back());
    EXPECT_LE(seam, std::max(largest_step, 600)) << "the jump from the end back to the start is no worse than inside";
  }
}

}  // namespace

namespace {

// Chains two recorders so that both ends can be checked: the outer one must keep its own journal
// and also hand on play, pause and stop. The voice comes from the outer one, yet stopping it has
// to reach the matching sound in the inner one.
TEST(RecordingAudioBackend, InFrontOfAnotherBackendItPlaysThroughAndAsksItWhatPlays) {
  ds::RecordingAudioBackend device;  // stands for the mixer
  ds::RecordingAudioBackend journal(&device);
  // 2205 samples at 22050 a second make a loop of a tenth of a second.
  ds::AudioClip loop{"drill_turning", 22050, 1, std::vector<int16_t>(2205, 100)};
  ds::AudioVoice voice = journal.Play(loop, 0.5f, 1, true);
  EXPECT_TRUE(journal.IsPlaying(voice));
  EXPECT_EQ(device.PlayCount("drill_turning"), 1);
  journal.SetPaused(true);
  EXPECT_TRUE(device.paused());
  journal.Stop(voice);
  EXPECT_EQ(device.StopCount("drill_turning"), 1);
  EXPECT_FALSE(journal.IsPlaying(voice));
  EXPECT_EQ(journal.PlayCount("drill_turning"), 1);
}

}  // namespace
