// A sound asset: a name and its decoded samples. Immutable once made and
// shared by shared_ptr, as several sources may play the same clip at once.
// Clips come from files (ClipFile), from the asset lookup (Assets::Clip) or
// from code; a clip may be given the way to make its samples instead, and
// makes them at the first look at its sound (a level wires both voices of
// the telephone call and plays one, or none).
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio/Pcm.h"

namespace engine {

class AudioClip {
 public:
  // Silence of the given length (negative lengths count as 0).
  AudioClip(std::string name, double lengthSeconds);
  // Samples with 1 or 2 channels; anything else, or a rate of 0, gives an
  // empty clip (the loaders report why before they get here).
  AudioClip(std::string name, PcmData pcm);
  // The samples come from make, called once, the first time anything but
  // the name is asked for (from any thread). Unusable ones, as above.
  AudioClip(std::string name, std::function<PcmData()> make);
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  int channels() const { return Pcm().channels; }
  int frequency() const { return Pcm().frequency; }
  // Interleaved 16-bit samples.
  const std::vector<int16_t>& samples() const { return Pcm().samples; }
  size_t frames() const { return Pcm().frames(); }
  // Seconds of real time the clip sounds for.
  double length() const { return Pcm().seconds(); }
  bool empty() const { return Pcm().samples.empty(); }
  const PcmData& pcm() const { return Pcm(); }

 private:
  const PcmData& Pcm() const;

  std::string name_;
  mutable std::once_flag once_;
  mutable std::function<PcmData()> make_;
  mutable PcmData pcm_;
};

}  // namespace engine
