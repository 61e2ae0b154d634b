// Playing through the sound manager: what each operation's defaults make,
// the shared ids, the manager's creation, duplicates and missing clips.
#include <functional>

#include "audio/SoundManagerFixture.h"
#include "platform/engine/Log.h"
#include "platform/prefs/ScopedLogCapture.h"

namespace audio_test {
namespace {

using Type = Audio::AudioType;

// Runs every case against the same manager and looks at the new entry before any frame passes, so
// the values are those the play call itself set.
TEST_F(SoundManagerTest, EachPlayOperationAppliesItsDefaults) {
  struct Case {
    const char* name;
    std::function<int(const SoundManager::Clip&)> play;
    Type type;
    float volume;
    bool loop;
    bool persist;
    float fadeIn;
    float fadeOut;
  };
  // Rows that pass only a clip show the defaults: music at 0.5, looping, with one-second fades;
  // sounds at 1 and interface sounds at 2, neither looping nor fading. The bus operations use the
  // music channel without looping, and PlayConverSationSound uses the interface channel. The other
  // rows pass values that differ from the defaults where they can, so an argument that is dropped
  // or swapped shows up.
  const Case cases[] = {
      {"PlayMusic(clip)", [](auto c) { return SoundManager::PlayMusic(c); }, Type::Music, 0.5f, true, false, 1, 1},
      {"PlayMusic(clip, volume, loop, persist)", [](auto c) { return SoundManager::PlayMusic(c, 0.7f, false, true); },
       Type::Music, 0.7f, false, true, 1, 1},
      {"PlayMusic with fades", [](auto c) { return SoundManager::PlayMusic(c, 0.6f, true, false, 2, 3); }, Type::Music,
       0.6f, true, false, 2, 3},
      {"PlayMusic in full", [](auto c) { return SoundManager::PlayMusic(c, 0.4f, false, true, 0.5f, 4, -1, nullptr); },
       Type::Music, 0.4f, false, true, 0.5f, 4},
      {"PlayBusHorn", [](auto c) { return SoundManager::PlayBusHorn(c, 2); }, Type::Music, 2, false, false, 1, 1},
      {"PlayBusSong", [](auto c) { return SoundManager::PlayBusSong(c, 0.9f); }, Type::Music, 0.9f, false, false, 1, 1},
      {"PlaySound(clip)", [](auto c) { return SoundManager::PlaySound(c); }, Type::Sound, 1, false, false, 0, 0},
      {"PlaySound(clip, volume)", [](auto c) { return SoundManager::PlaySound(c, 0.3f); }, Type::Sound, 0.3f, false,
       false, 0, 0},
      {"PlaySound(clip, loop)", [](auto c) { return SoundManager::PlaySound(c, true); }, Type::Sound, 1, true, false, 0,
       0},
      {"PlaySound in full", [](auto c) { return SoundManager::PlaySound(c, 0.8f, true, nullptr); }, Type::Sound, 0.8f,
       true, false, 0, 0},
      {"PlayUISound(clip)", [](auto c) { return SoundManager::PlayUISound(c); }, Type::UISound, 2, false, false, 0, 0},
      {"PlayUISound(clip, volume)", [](auto c) { return SoundManager::PlayUISound(c, 0.6f); }, Type::UISound, 0.6f,
       false, false, 0, 0},
      {"PlayConverSationSound", [](auto c) { return SoundManager::PlayConverSationSound(c); }, Type::UISound, 2, false,
       false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int id = c.play(song);
    Audio* audio = SoundManager::GetAudio(id);
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->audioType, c.type);
    EXPECT_EQ(audio->initClip, song);
    EXPECT_EQ(audio->clip(), song);
    EXPECT_FLOAT_EQ(audio->initTargetVolume, c.volume);
    EXPECT_FLOAT_EQ(audio->targetVolume, c.volume);
    // This holds even for sounds with a zero fade-in, because the volume only moves once a frame
    // runs.
    EXPECT_EQ(audio->volume, 0) << "every sound starts silent and fades in";
    EXPECT_EQ(audio->loop, c.loop);
    EXPECT_EQ(audio->persist, c.persist);
    EXPECT_FLOAT_EQ(audio->fadeInSeconds, c.fadeIn);
    EXPECT_FLOAT_EQ(audio->fadeOutSeconds, c.fadeOut);
    EXPECT_TRUE(audio->playing);
    EXPECT_FALSE(audio->activated);
    ASSERT_TRUE(audio->audioSource);
    EXPECT_EQ(audio->audioSource->gameObject(), SoundManager::gameobject());
    EXPECT_EQ(audio->audioSource->loop, c.loop);
    EXPECT_EQ(audio->audioSource->spatialBlend(), 0) << "heard flat on the manager's own object";
    EXPECT_TRUE(audio->audioSource->isPlaying());
  }
}

// Expects exact ids, which works because the fixture resets the class-wide counter before each
// test. Each channel has its own table, but an id is unique across all three, so GetAudio can look
// one up without being told the channel.
TEST_F(SoundManagerTest, IdsComeFromOneCounterAcrossTheChannels) {
  EXPECT_EQ(SoundManager::PlayMusic(song), 0);
  EXPECT_EQ(SoundManager::PlaySound(click), 1);
  EXPECT_EQ(SoundManager::PlayUISound(click), 2);
  EXPECT_EQ(SoundManager::PlayMusic(song), 3);
  EXPECT_EQ(SoundManager::musicAudio->size(), 2u);
  EXPECT_EQ(SoundManager::soundsAudio->size(), 1u);
  EXPECT_EQ(SoundManager::UISoundsAudio->size(), 1u);
  // The counter holds the next id to give out: after 0 to 3 it stands at 4.
  EXPECT_EQ(Audio::audioCounter, 4);
}

// Nothing has to set the manager up: the first play call creates its object, with a single
// component on it, and puts it among the objects that scene loads leave alone.
TEST_F(SoundManagerTest, TheFirstSoundMakesAPersistentManager) {
  EXPECT_FALSE(SoundManager::_instance);
  EXPECT_FALSE(SoundManager::initialized);
  SoundManager::PlaySound(click);
  ASSERT_TRUE(SoundManager::_instance);
  EXPECT_TRUE(SoundManager::initialized);
  engine::GameObject* object = SoundManager::gameobject();
  EXPECT_EQ(object->name(), "TovikSoundManager");
  EXPECT_EQ(object->sceneHandle(), engine::SceneManager::kDontDestroyOnLoad);
  EXPECT_EQ(SoundManager::instance(), SoundManager::_instance.get());
  EXPECT_EQ(object->GetComponents<SoundManager>().size(), 1u);
}

// Adding the component by hand is enough to initialise it and make its object persistent. The play
// call that follows must use it, so no object with the default name appears.
TEST_F(SoundManagerTest, AManagerAlreadyInTheSceneIsTheOneUsed) {
  auto* object = engine::GameObject::Create("Audio");
  auto* placed = object->AddComponent<SoundManager>();
  EXPECT_TRUE(SoundManager::initialized) << "a manager initialises as it is created";
  EXPECT_EQ(object->sceneHandle(), engine::SceneManager::kDontDestroyOnLoad);
  SoundManager::PlayMusic(song);
  EXPECT_EQ(SoundManager::instance(), placed);
  EXPECT_EQ(engine::FindObject("TovikSoundManager"), nullptr);
}

// A null clip does not stop the call: an error is logged, but an entry with a valid id is still
// made. Callers therefore cannot tell from the id that nothing will be heard.
TEST_F(SoundManagerTest, AMissingClipIsReportedAndItsEntryPlaysNothing) {
  prefs_test::ScopedLogCapture log;
  struct Case {
    const char* name;
    std::function<int()> play;
  };
  const Case cases[] = {
      {"music", [] { return SoundManager::PlayMusic(nullptr); }},
      {"sound", [] { return SoundManager::PlaySound(nullptr); }},
      {"interface sound", [] { return SoundManager::PlayUISound(nullptr); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Errors pile up in the one capture over the cases, so each case checks that it added exactly
    // one. The text says "music" for every channel.
    const size_t before = log.Errors().size();
    const int id = c.play();
    ASSERT_EQ(log.Errors().size(), before + 1);
    EXPECT_EQ(log.Errors().back(), "Sound Manager: Audio clip is null, cannot play music");
    Audio* audio = SoundManager::GetAudio(id);
    ASSERT_NE(audio, nullptr);
    EXPECT_FALSE(Sounding(id));
    Frames(1);
    EXPECT_FALSE(audio->audioSource) << "released on the next frame";
    EXPECT_FALSE(audio->playing);
  }
}

TEST_F(SoundManagerTest, DuplicateFlagsReturnTheEntryAlreadyPlayingTheClip) {
  struct Case {
    const char* name;
    // Points at the class-wide flag of the channel, so the loop can switch it on and off around
    // the calls.
    bool* flag;
    std::function<int(const SoundManager::Clip&)> play;
  };
  const Case cases[] = {
      {"music", &SoundManager::ignoreDuplicateMusic, [](auto c) { return SoundManager::PlayMusic(c); }},
      {"sounds", &SoundManager::ignoreDuplicateSounds, [](auto c) { return SoundManager::PlaySound(c); }},
      {"interface sounds", &SoundManager::ignoreDuplicateUISounds, [](auto c) { return SoundManager::PlayUISound(c); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Has to come before the flag is set: in the first case this call creates the manager, and
    // initialisation clears the flags. No frame passes until the wait below, so the 0.05 s click
    // is still playing for the comparisons.
    const int first = c.play(click);
    EXPECT_NE(c.play(click), first) << "flag not set: a second entry";
    *c.flag = true;
    EXPECT_EQ(c.play(click), first) << "the first entry whose output holds the clip";
    EXPECT_NE(c.play(otherSong), first);
    Seconds(0.2);  // the click has ended and given up its output
    // The flag is still on, but a match needs an entry whose output holds the clip. Both earlier
    // clicks have lost theirs, so a new entry is made although the old ones are still in the
    // table.
    EXPECT_NE(c.play(click), first);
    *c.flag = false;
  }
}

// The flag is set while no manager exists, and the first play call initialises one and resets it.
// The second call then makes its own entry even though the same click is still playing. A flag
// only lasts if it is set after initialisation.
TEST_F(SoundManagerTest, InitialisationClearsDuplicateFlagsSetBeforeIt) {
  SoundManager::ignoreDuplicateSounds = true;
  const int first = SoundManager::PlaySound(click);
  EXPECT_FALSE(SoundManager::ignoreDuplicateSounds);
  EXPECT_NE(SoundManager::PlaySound(click), first);
}

// Passing a transform moves the output from the manager's object to the object of that transform
// and turns the spatial blend from 0 to 1.
TEST_F(SoundManagerTest, PlacedSoundsPlayOnTheirObjectIn3D) {
  auto* horn = engine::GameObject::Create("horn");
  horn->transform()->SetPosition({5, 0, 0});
  const int id = SoundManager::PlaySound(song, 1.0f, false, horn->transform());
  Audio* audio = SoundManager::GetAudio(id);
  ASSERT_TRUE(audio->audioSource);
  EXPECT_EQ(audio->audioSource->gameObject(), horn);
  EXPECT_EQ(audio->audioSource->spatialBlend(), 1);
  EXPECT_EQ(audio->sourceTransform, horn->transform());
}

TEST_F(SoundManagerTest, GetAudioSearchesMusicThenSoundsThenInterfaceSounds) {
  const int sound = SoundManager::PlaySound(song);
  const int music = SoundManager::PlayMusic(song);
  const int ui = SoundManager::PlayUISound(click);
  // The sound was started first and has the lower id, yet the music entry is found: the order of
  // the channels decides, not age.
  EXPECT_EQ(SoundManager::GetAudio(song)->audioID, music);
  EXPECT_EQ(SoundManager::GetSoundAudio(song)->audioID, sound);
  EXPECT_EQ(SoundManager::GetAudio(click)->audioID, ui);
  EXPECT_EQ(SoundManager::GetAudio(sound)->audioType, Type::Sound);
  // The lookups for one channel stay within its table, so a valid id from another channel gives
  // null.
  EXPECT_EQ(SoundManager::GetMusicAudio(sound), nullptr);
  EXPECT_EQ(SoundManager::GetUISoundAudio(ui)->audioType, Type::UISound);
  // Only ids 0 to 2 have been given out here; an unknown id or a clip that was never played gives
  // null.
  EXPECT_EQ(SoundManager::GetAudio(99), nullptr);
  EXPECT_EQ(SoundManager::GetAudio(otherSong), nullptr);
}

}  // namespace
}  // namespace audio_test
