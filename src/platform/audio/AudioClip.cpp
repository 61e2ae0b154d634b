/*
 * Fills a clip by one of three routes: silence of a length, given samples, or a maker run later by
 * Pcm(), through which all accessors but name() read. Given and made samples both pass through
 * Checked.
 */
#include "platform/audio/AudioClip.h"

#include <cmath>
#include <utility>

namespace engine {

namespace {
// Silence needs no fidelity; a low rate keeps long silent clips small.
constexpr int kSilenceFrequency = 8000;

PcmData Silence(double seconds) {
  PcmData pcm;
  pcm.frequency = kSilenceFrequency;
  // 1.5 seconds gives 12000 frames; NaN, infinite and negative lengths become 0 here, since
  // casting them to size_t would be undefined.
  const double frames = std::isfinite(seconds) && seconds > 0 ? std::round(seconds * kSilenceFrequency) : 0;
  pcm.samples.assign(static_cast<size_t>(frames), 0);
  return pcm;
}

PcmData Checked(PcmData pcm) {
  const bool usable = (pcm.channels == 1 || pcm.channels == 2) && pcm.frequency > 0;
  if (!usable) return PcmData{};
  pcm.samples.resize(pcm.frames() * static_cast<size_t>(pcm.channels));  // whole frames only
  return pcm;
}
}  // namespace

AudioClip::AudioClip(std::string name, double lengthSeconds) : name_(std::move(name)), pcm_(Silence(lengthSeconds)) {}

AudioClip::AudioClip(std::string name, PcmData pcm) : name_(std::move(name)), pcm_(Checked(std::move(pcm))) {}

AudioClip::AudioClip(std::string name, std::function<PcmData()> make)
    : name_(std::move(name)), make_(std::move(make)) {}

const PcmData& AudioClip::Pcm() const {
  // Threads racing for the first look wait for a single run; pcm_ is not written after it, so the
  // returned reference can be read without a lock.
  std::call_once(once_, [this] {
    if (!make_) return;
    pcm_ = Checked(make_());
    make_ = nullptr;  // and whatever it held
  });
  return pcm_;
}

}  // namespace engine
