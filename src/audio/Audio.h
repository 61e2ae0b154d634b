// One sound of the sound manager: a clip on a channel with its own level,
// fading in when it starts and out when it is stopped. The manager owns it
// in its channel table under audioID and steps it every frame (Update).
//
// The output is an AudioSource added to the object the sound plays from; it
// is released (removed) once the sound has finished, and made again by Play().
// Levels: `volume` is the sound's own, before the channel and global factors.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace TovikTools::SoundManager {

class Audio {
 public:
  enum class AudioType : int32_t { Music = 0, Sound = 1, UISound = 2 };

  // Ids of every channel come from here, in creation order from 0.
  static int audioCounter;

  // Takes the next id, creates the output on sourceTransform's object (the
  // manager's object when none is given) and starts playing at once.
  Audio(AudioType audioType, std::shared_ptr<engine::AudioClip> clip, bool loop, bool persist, float volume,
        float fadeInValue, float fadeOutValue, engine::Transform* sourceTransform);
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  int audioID = 0;
  AudioType audioType = AudioType::Sound;
  std::shared_ptr<engine::AudioClip> initClip;
  engine::Ref<engine::Transform> sourceTransform;
  engine::Ref<engine::AudioSource> audioSource;  // none once released
  bool loop = false;
  bool persist = false;  // music only: survives scene loads
  float volume = 0;
  float targetVolume = 0;
  float initTargetVolume = 0;
  float fadeInSeconds = 0;
  float fadeOutSeconds = 0;
  float fadeInterpolater = 0;  // seconds since the current fade began
  float onFadeStartVolume = 0;
  bool playing = false;
  bool paused = false;
  bool stopping = false;
  bool activated = false;  // stepped at least once with an output

  // The output's clip, or initClip without an output.
  std::shared_ptr<engine::AudioClip> clip() const;

  // Play(initTargetVolume).
  void Play();
  // Starts from the beginning (making the output again if it was released)
  // and fades to volume.
  void Play(float volume);
  // Fades out over fadeOutSeconds, then stops.
  void Stop();
  void Pause();
  void Resume();

  // The per-frame step, called by the manager: fade, output level, stop at
  // the end of a fade-out, and whether the output still plays.
  void Update();
  // Removes the output (the manager's release of a finished sound).
  void ReleaseOutput();

 private:
  void CreateAudiosource();
  void BeginFade();
  float ChannelFactor() const;
  float FadeProgress() const;
};

}  // namespace TovikTools::SoundManager
