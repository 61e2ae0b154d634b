/*
 * Mixes tones and noise by adding them into one float buffer, then converts the sum to 16-bit
 * samples. Add and AddNoise may be called in any order and may overlap, since nothing is limited
 * until ToPcm, which measures the loudest sample of the finished mix. Levels are therefore
 * relative to each other, not absolute. Sound that runs past the end of the buffer is cut off
 * there.
 */
#include "scenes/audio/ToneBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace scenes {

namespace {

float Oscillator(Wave wave, double phase) {  // phase in cycles
  // Keeps the fraction of the cycle, from 0 up to 1. The triangle then runs from -1 at 0 through 0
  // at 0.25 to 1 at 0.5 and back.
  const double f = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine: return static_cast<float>(std::sin(2 * std::numbers::pi * f));
    case Wave::Triangle: return static_cast<float>(f < 0.5 ? 4 * f - 1 : 3 - 4 * f);
    case Wave::Square: return f < 0.5 ? 0.6f : -0.6f;  // squares sound louder than they measure
    default: return static_cast<float>(2 * f - 1) * 0.7f;
  }
}

}  // namespace

ToneBuffer::ToneBuffer(int frequency, double seconds)
    : frequency_(frequency), samples_(static_cast<size_t>(std::max(0.0, seconds) * frequency), 0.0f) {}

float ToneBuffer::Envelope(const Tone& tone, double t) const {
  float level = tone.level;
  if (tone.attack > 0 && t < tone.attack) level *= static_cast<float>(t / tone.attack);
  if (tone.decay > 0 && t > tone.attack) level *= static_cast<float>(std::exp(-tone.decay * (t - tone.attack)));
  const double left = tone.duration - t;
  if (tone.release > 0 && left < tone.release) level *= static_cast<float>(std::max(0.0, left / tone.release));
  return level;
}

void ToneBuffer::Add(const Tone& tone) {
  // A negative start is moved to 0, and the tone still plays its full duration.
  const auto first = static_cast<size_t>(std::max(0.0, tone.start) * frequency_);
  const auto count = static_cast<size_t>(std::max(0.0, tone.duration) * frequency_);
  const double glideTo = tone.toHz > 0 ? tone.toHz : tone.fromHz;
  double phase = 0;
  for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
    const double t = static_cast<double>(i) / frequency_;
    const double along = tone.duration > 0 ? t / tone.duration : 0;
    double hz = tone.fromHz + (glideTo - tone.fromHz) * along;
    if (tone.vibratoHz > 0) hz *= 1 + tone.vibratoDepth * std::sin(2 * std::numbers::pi * tone.vibratoHz * t);
    // Phase is summed sample by sample instead of taken as hz * t, which would jump ahead when a
    // glide or vibrato changes the pitch.
    phase += hz / frequency_;
    samples_[first + i] += Oscillator(tone.wave, phase) * Envelope(tone, t);
  }
}

void ToneBuffer::AddNoise(double start, double duration, float level, double release, uint32_t seed, double smoothing) {
  const auto first = static_cast<size_t>(std::max(0.0, start) * frequency_);
  const auto count = static_cast<size_t>(std::max(0.0, duration) * frequency_);
  // Seed 0 is replaced by 1, so both give the same noise.
  uint32_t state = seed ? seed : 1;
  float smoothed = 0;
  // Capped at 0.99 so that some new noise always gets in; at 1 the output would stay at 0.
  const auto keep = static_cast<float>(std::clamp(smoothing, 0.0, 0.99));
  for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
    state = state * 1664525u + 1013904223u;
    // The top 24 bits fit a float exactly and map to -1 up to just under 1.
    const float white = static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
    smoothed = keep * smoothed + (1 - keep) * white;
    const double left = duration - static_cast<double>(i) / frequency_;
    const float fade = release > 0 && left < release ? static_cast<float>(left / release) : 1.0f;
    samples_[first + i] += smoothed * level * fade;
  }
}

engine::PcmData ToneBuffer::ToPcm(float peak) const {
  float loudest = 0;
  for (float s : samples_) loudest = std::max(loudest, std::abs(s));
  // A silent or empty mix gets scale 0, which avoids dividing by zero. Quiet mixes are raised as
  // well as loud ones lowered: at peak 0.8 the loudest sample becomes 26214.
  const float scale = loudest > 0 ? peak / loudest : 0.0f;
  engine::PcmData pcm;
  pcm.channels = 1;
  pcm.frequency = frequency_;
  pcm.samples.reserve(samples_.size());
  for (float s : samples_)
    pcm.samples.push_back(static_cast<int16_t>(std::lround(std::clamp(s * scale, -1.0f, 1.0f) * 32767)));
  return pcm;
}

}  // namespace scenes
