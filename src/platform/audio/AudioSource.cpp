/*
 * Plays one reusable main voice and a list of one-shot voices, created by whichever device is
 * current at the time. The setters push volume, pitch and blend to existing voices at once;
 * LateUpdate carries over changes to loop and mute and the object's movement, and discards
 * finished one-shots.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioDevice.h"
#include "platform/engine/Transform.h"

namespace engine {

namespace {
// Infinity gives 0 like NaN does, not full level.
float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
bool Sounding(const std::unique_ptr<AudioVoice>& voice) { return voice && voice->playing(); }
}  // namespace

AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip(other.clip),
      loop(other.loop),
      mute(other.mute),
      volume_(other.volume_),
      spatialBlend_(other.spatialBlend_),
      pitch_(other.pitch_) {}

AudioSource::~AudioSource() = default;

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  ApplyGains();
}

void AudioSource::SetPitch(float pitch) {
  pitch_ = std::isfinite(pitch) ? std::clamp(pitch, AudioVoice::kMinPitch, AudioVoice::kMaxPitch) : 1.0f;
  ApplyGains();
}

void AudioSource::SetSpatialBlend(float blend) {
  spatialBlend_ = Clamp01(blend);
  if (main_) Place(*main_);
  for (auto& shot : oneShots_) Place(*shot.voice);
}

std::unique_ptr<AudioVoice> AudioSource::NewVoice() const {
  auto voice = AudioDevice::Current().CreateVoice();
  Place(*voice);
  return voice;
}

void AudioSource::Place(AudioVoice& voice) const {
  // A source not yet on a game object places its voices at the origin.
  const Transform* where = gameObject() ? transform() : nullptr;
  voice.SetPlacement(spatialBlend_, where ? where->position() : Vector3(0));
}

void AudioSource::ApplyGains() {
  if (main_) {
    main_->SetGain(mute ? 0.0f : volume_);
    main_->SetPitch(pitch_);
  }
  for (auto& shot : oneShots_) {
    // Volume 0.5 with a one-shot scale of 0.5 plays at 0.25. Muting only zeroes the gain, so the
    // voice runs on and keeps its time.
    shot.voice->SetGain(mute ? 0.0f : volume_ * shot.scale);
    shot.voice->SetPitch(pitch_);
  }
}

void AudioSource::Play() {
  if (!clip) {
    // Playing with no clip set silences the main voice but leaves the one-shots sounding.
    if (main_) main_->Stop();
    mainClip_.reset();
    return;
  }
  // A voice is tied to the device that made it, so it is replaced after a switch of device, or
  // when its device has gone and device() is null. Otherwise the same voice is started again.
  if (!main_ || main_->device() != &AudioDevice::Current()) main_ = NewVoice();
  mainClip_ = clip;
  main_->SetGain(mute ? 0.0f : volume_);
  main_->SetPitch(pitch_);
  main_->Start(clip, loop);
}

void AudioSource::Pause() {
  if (main_) main_->Pause();
  for (auto& shot : oneShots_) shot.voice->Pause();
}

void AudioSource::UnPause() {
  if (main_) main_->Resume();
  for (auto& shot : oneShots_) shot.voice->Resume();
}

void AudioSource::Stop() {
  if (main_) main_->Stop();
  // Destroying the one-shot voices ends them, while the main voice is only stopped and stays for
  // the next Play().
  oneShots_.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
  if (!oneShot) return;
  // Clearing here as well keeps the list from growing when many one-shots start between two
  // LateUpdate calls.
  DropFinishedOneShots();
  OneShot shot{NewVoice(), std::move(oneShot), Clamp01(volumeScale)};
  shot.voice->SetGain(mute ? 0.0f : volume_ * shot.scale);
  shot.voice->SetPitch(pitch_);
  shot.voice->Start(shot.clip, false);
  oneShots_.push_back(std::move(shot));
}

bool AudioSource::isPlaying() const {
  if (Sounding(main_)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), [](const OneShot& s) { return Sounding(s.voice); });
}

// A paused clip still reports its position; only a stopped one reads 0.
double AudioSource::time() const { return main_ && main_->state() != AudioVoice::State::Stopped ? main_->time() : 0; }

std::vector<AudioSource::Voice> AudioSource::Voices() const {
  std::vector<Voice> sounding;
  if (Sounding(main_)) sounding.push_back(Voice{mainClip_, main_->time()});
  for (const auto& shot : oneShots_)
    if (Sounding(shot.voice)) sounding.push_back(Voice{shot.clip, shot.voice->time()});
  return sounding;
}

// Before the first Play() there is no main voice to ask, so the level it would start at is
// returned.
float AudioSource::outputVolume() const { return main_ ? main_->gain() : (mute ? 0.0f : volume_); }

void AudioSource::LateUpdate() {
  if (main_) {
    main_->SetLoop(loop);
    // Flat sources can skip this: SetSpatialBlend already places the voices when the blend drops
    // to 0.
    if (spatialBlend_ > 0) Place(*main_);
  }
  DropFinishedOneShots();
  if (spatialBlend_ > 0)
    for (auto& shot : oneShots_) Place(*shot.voice);
  ApplyGains();
}

void AudioSource::DropFinishedOneShots() {
  // Paused one-shots are not Stopped, so they survive here for UnPause() to resume.
  std::erase_if(oneShots_, [](OneShot& s) { return s.voice->state() == AudioVoice::State::Stopped; });
}

}  // namespace engine
