// A mono mixing buffer for the game's made-in-code clips: tones and noise
// bursts with simple envelopes are added at their start times, then the mix
// is scaled to a peak and turned into 16-bit samples.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/Pcm.h"

namespace scenes {

enum class Wave { Sine, Triangle, Square, Saw };

struct Tone {
  Wave wave = Wave::Sine;
  double start = 0;  // seconds into the buffer
  double duration = 0.1;
  double fromHz = 440;
  double toHz = 0;  // glides to this pitch; 0 holds fromHz
  float level = 1;
  double attack = 0.005;  // seconds to full level
  double release = 0.02;  // seconds of fade at the end
  double decay = 0;       // exponential fall per second after the attack (0: none)
  double vibratoHz = 0;
  double vibratoDepth = 0;  // fraction of the pitch
};

class ToneBuffer {
 public:
  ToneBuffer(int frequency, double seconds);

  void Add(const Tone& tone);
  // Deterministic noise (the seed picks it), low-passed by `smoothing` (0..1).
  void AddNoise(double start, double duration, float level, double release, uint32_t seed, double smoothing);
  // Scales the whole mix so its loudest sample is `peak` of full level.
  engine::PcmData ToPcm(float peak = 0.8f) const;

  int frequency() const { return frequency_; }
  double seconds() const { return static_cast<double>(samples_.size()) / frequency_; }

 private:
  float Envelope(const Tone& tone, double t) const;

  int frequency_;
  std::vector<float> samples_;
};

}  // namespace scenes
