// A point that plays sound clips through the current audio device: the
// clip it plays (Play, optionally looping) and one-shots layered over it
// (PlayOneShot). Clips play in real time whatever the time scale.
//
// isPlaying() is true while the clip or a one-shot sounds, including while
// the whole device is held by AudioListener::pause; Pause() stops it counting
// until UnPause(). Volume and spatial blend are kept within 0..1. A placed
// source (spatial blend above 0) is heard from its object's position; the
// position, loop and mute settings reach the device each frame.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioVoice.h"
#include "platform/engine/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  // One clip sounding on this source, `time` seconds into it.
  struct Voice {
    std::shared_ptr<AudioClip> clip;
    double time = 0;
  };

  AudioSource() = default;
  // A copy (Instantiate) takes the settings, not what is sounding.
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  std::shared_ptr<AudioClip> clip;  // what Play() plays
  bool loop = false;                // Play() repeats clip until Stop()
  bool mute = false;                // silent, but still playing and keeping time

  float volume() const { return volume_; }
  void SetVolume(float volume);
  float spatialBlend() const { return spatialBlend_; }
  // Playback rate of everything it plays (AudioVoice::SetPitch's range).
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);
  void SetSpatialBlend(float blend);

  // Starts clip from its beginning (restarting it if it was sounding); nothing without a clip.
  void Play();
  // Pauses the clip and the one-shots in place; UnPause carries on from there.
  void Pause();
  void UnPause();
  // Silences everything this source plays, one-shots included.
  void Stop();
  // Plays oneShot once over whatever else is sounding, at volume × volumeScale;
  // clip and loop are left alone.
  void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);
  bool isPlaying() const;
  // Seconds into clip (0 when stopped).
  double time() const;
  // What is sounding now: the played clip first (if any), then the one-shots.
  std::vector<Voice> Voices() const;
  // The level the device plays the clip at (0 while muted).
  float outputVolume() const;

  void LateUpdate() override;
  void OnDisable() override { Stop(); }

 private:
  struct OneShot {
    std::unique_ptr<AudioVoice> voice;
    std::shared_ptr<AudioClip> clip;
    float scale = 1.0f;
  };

  std::unique_ptr<AudioVoice> NewVoice() const;
  void Place(AudioVoice& voice) const;
  void ApplyGains();
  void DropFinishedOneShots();

  std::unique_ptr<AudioVoice> main_;
  std::shared_ptr<AudioClip> mainClip_;  // the clip main_ was started with
  std::vector<OneShot> oneShots_;
  float volume_ = 1.0f;
  float spatialBlend_ = 0.0f;
  float pitch_ = 1.0f;
};

}  // namespace engine
