// The game's one sound manager: every sound plays through its class-wide
// operations on three channels, music, sounds and interface sounds. Each
// sound fades in and out at its own level; each channel has a factor and a
// global factor multiplies them all (output = level × channel × global,
// played at most at the output's full level).
//
// Starting a piece of music fades out the music already playing. Finished
// sounds give up their output every frame but stay in their table until the
// next scene load clears them (music that persists, or has not been heard
// yet, stays). Going to the background pauses everything; coming back
// resumes everything, music paused by the game included.
//
// The manager lives on a persistent object, made on first use (`instance`)
// or by the start-up objects, and kept across scene loads. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"

namespace TovikTools::SoundManager {

class SoundManager : public engine::Component {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;
  using AudioTable = std::map<int, std::unique_ptr<Audio>>;  // by audioID

  // --- Class-wide state ------------------------------------------------------
  static engine::Ref<SoundManager> _instance;
  static float vol;  // global factor
  static float musicVol;
  static float soundsVol;
  static float UISoundsVol;
  // Made by Init; none before.
  static std::unique_ptr<AudioTable> musicAudio;
  static std::unique_ptr<AudioTable> soundsAudio;
  static std::unique_ptr<AudioTable> UISoundsAudio;
  static bool initialized;
  // When set, playing a clip the channel already holds returns that entry's id.
  static bool ignoreDuplicateMusic;
  static bool ignoreDuplicateSounds;
  static bool ignoreDuplicateUISounds;

  // The manager: the one already set, else the first in the loaded scenes,
  // else a new object "TovikSoundManager" with one.
  static SoundManager* instance();
  static engine::GameObject* gameobject();
  // The factors as properties: plain reads and writes, no range check.
  static float globalVolume() { return vol; }
  static void SetGlobalVolume(float v) { vol = v; }
  static float globalMusicVolume() { return musicVol; }
  static void SetGlobalMusicVolume(float v) { musicVol = v; }
  static float globalSoundsVolume() { return soundsVol; }
  static void SetGlobalSoundsVolume(float v) { soundsVol = v; }
  static float globalUISoundsVolume() { return UISoundsVol; }
  static void SetGlobalUISoundsVolume(float v) { UISoundsVol = v; }

  // Once per run: the channel tables, the duplicate flags cleared, and the
  // manager's object kept across scene loads.
  static void Init();

  // --- Playing (each returns the sound's id) ------------------------------------
  // currentMusicfadeOutSeconds: how the music already playing fades out; -1
  // lets each piece fade over its own fade-out time.
  static int PlayMusic(Clip clip, float volume, bool loop, bool persist, float fadeInSeconds, float fadeOutSeconds,
                       float currentMusicfadeOutSeconds, engine::Transform* sourceTransform);
  // Volume 0.5, looping, not persistent, fades of 1 s.
  static int PlayMusic(Clip clip);
  static int PlayMusic(Clip clip, float volume, bool loop, bool persist);
  static int PlayMusic(Clip clip, float volume, bool loop, bool persist, float fadeInSeconds, float fadeOutSeconds);
  // Once, as music: whatever music was playing fades out and stays stopped.
  static int PlayBusHorn(Clip clip, float volume);
  static int PlayBusSong(Clip clip, float volume);

  static int PlaySound(Clip clip, float volume, bool loop, engine::Transform* sourceTransform);
  static int PlaySound(Clip clip);
  static int PlaySound(Clip clip, float volume);
  static int PlaySound(Clip clip, bool loop);

  // Always on the manager's object.
  static int PlayUISound(Clip clip, float volume);
  // At level 2: full level unless the factors bring it lower.
  static int PlayUISound(Clip clip);
  static int PlayConverSationSound(Clip clip);

  // --- Stopping, pausing, resuming ------------------------------------------
  static void StopAll();
  // Music with that fade-out (when above 0), then sounds and interface sounds.
  static void StopAll(float musicFadeOutSeconds);
  static void StopAllMusic();
  static void StopAllMusic(float fadeOutSeconds);
  static void StopAllSounds();
  static void StopAllUISounds();
  static void PauseAll();
  static void PauseAllMusic();
  static void PauseAllSounds();
  static void PauseAllUISounds();
  static void ResumeAll();
  static void ResumeAllMusic();
  static void ResumeAllSounds();
  static void ResumeAllUISounds();

  // --- Finding sounds (music, then sounds, then interface sounds) -------------
  static Audio* GetAudio(int audioID);
  static Audio* GetAudio(const Clip& audioClip);
  static Audio* GetMusicAudio(int audioID);
  static Audio* GetMusicAudio(const Clip& audioClip);
  static Audio* GetSoundAudio(int audioID);
  static Audio* GetSoundAudio(const Clip& audioClip);
  static Audio* GetUISoundAudio(int audioID);
  static Audio* GetUISoundAudio(const Clip& audioClip);

  // Back to the initial values, as after a restart of the app.
  static void ResetStatics();

  // --- Lifecycle -------------------------------------------------------------
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool pauseStatus) override;

 private:
  // Steps shared by every play operation: the missing-clip error, the
  // duplicate check (the id found, else -1), the manager and its tables.
  static int Prepare(Audio::AudioType type, const Clip& clip);
  static int Add(std::unique_ptr<Audio> audio);
  static void OnSceneLoaded();
  void UpdateAllAudio(AudioTable* table);

  int sceneLoadedToken_ = 0;
  std::vector<int> ids_;  // snapshot of a table's ids during the update
};

}  // namespace TovikTools::SoundManager
