// A point that plays sound clips. This is the seam the audio device plugs
// into: headless there is no device, and a source only keeps time, so a clip
// sounds for exactly its length of unscaled time (audio ignores the time
// scale) and isPlaying() reports it. A real device (OpenAL on the desktop)
// goes behind Play / PlayOneShot / Stop without changing what callers see.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  // One clip sounding on this source, until endsAt (unscaled seconds).
  struct Voice {
    std::shared_ptr<AudioClip> clip;
    double endsAt = 0;
  };

  std::shared_ptr<AudioClip> clip;  // what Play() plays
  float volume = 1.0f;              // 0..1
  bool loop = false;                // Play() repeats clip until Stop()
  bool mute = false;                // silent, but still playing and keeping time

  // Starts clip from its beginning (restarting it if it was sounding); nothing without a clip.
  void Play();
  // Plays oneShot once over whatever else is sounding; clip and loop are left alone.
  void PlayOneShot(std::shared_ptr<AudioClip> oneShot);
  // Silences everything this source plays, one-shots included.
  void Stop();
  bool isPlaying() const;
  // What is sounding now: the played clip first (if any), then the one-shots.
  std::vector<Voice> Voices() const;

  void OnDisable() override { Stop(); }

 private:
  static double Now();
  bool MainSounding() const;

  std::optional<Voice> main_;  // started by Play(); follows `loop` while it lasts
  std::vector<Voice> oneShots_;
};

}  // namespace engine
