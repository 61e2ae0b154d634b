#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace engine {

double AudioSource::Now() {
  auto* engine = Engine::TryCurrent();
  return engine ? engine->time().unscaledTime : 0.0;
}

bool AudioSource::MainSounding() const { return main_ && (loop || Now() < main_->endsAt); }

void AudioSource::Play() {
  main_.reset();
  if (clip) main_ = Voice{clip, Now() + clip->length()};
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot) {
  if (!oneShot) return;
  const double now = Now();
  std::erase_if(oneShots_, [now](const Voice& v) { return now >= v.endsAt; });
  const double endsAt = now + oneShot->length();
  oneShots_.push_back(Voice{std::move(oneShot), endsAt});
}

void AudioSource::Stop() {
  main_.reset();
  oneShots_.clear();
}

bool AudioSource::isPlaying() const { return !Voices().empty(); }

std::vector<AudioSource::Voice> AudioSource::Voices() const {
  std::vector<Voice> sounding;
  if (MainSounding()) sounding.push_back(*main_);
  const double now = Now();
  for (const auto& voice : oneShots_)
    if (now < voice.endsAt) sounding.push_back(voice);
  return sounding;
}

}  // namespace engine
