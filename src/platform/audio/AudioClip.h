// A sound asset: a name and its decoded samples. Immutable once made and
// shared by shared_ptr, as several sources may play the same clip at once.
// Clips come from files (ClipFile), from the asset lookup (Assets::Clip) or
// from code.
#pragma once

#include <cstdint>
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

  const std::string& name() const { return name_; }
  int channels() const { return pcm_.channels; }
  int frequency() const { return pcm_.frequency; }
  // Interleaved 16-bit samples.
  const std::vector<int16_t>& samples() const { return pcm_.samples; }
  size_t frames() const { return pcm_.frames(); }
  // Seconds of real time the clip sounds for.
  double length() const { return pcm_.seconds(); }
  bool empty() const { return pcm_.samples.empty(); }
  const PcmData& pcm() const { return pcm_; }

 private:
  std::string name_;
  PcmData pcm_;
};

}  // namespace engine
