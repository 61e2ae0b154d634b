#include "audio/Audio.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace TovikTools::SoundManager {

int Audio::audioCounter = 0;

Audio::Audio(AudioType audioType, std::shared_ptr<engine::AudioClip> clip, bool loop, bool persist, float volume,
             float fadeInValue, float fadeOutValue, engine::Transform* sourceTransform)
    : audioID(audioCounter++),
      audioType(audioType),
      initClip(std::move(clip)),
      sourceTransform(sourceTransform ? sourceTransform : SoundManager::gameobject()->transform()),
      loop(loop),
      persist(persist),
      targetVolume(volume),
      initTargetVolume(volume),
      fadeInSeconds(fadeInValue),
      fadeOutSeconds(fadeOutValue) {
  CreateAudiosource();
  Play(initTargetVolume);
}

std::shared_ptr<engine::AudioClip> Audio::clip() const { return audioSource ? audioSource->clip : initClip; }

// Heard from the object it plays on: placed in 3D there, except on the
// manager's own object, where it is heard flat (music, interface sounds).
void Audio::CreateAudiosource() {
  engine::GameObject* host = sourceTransform ? sourceTransform->gameObject() : nullptr;
  if (!host || host->IsDestroyed()) return;  // the place it played from is gone: it stays silent
  auto* output = host->AddComponent<engine::AudioSource>();
  output->clip = initClip;
  output->loop = loop;
  output->SetVolume(0);
  if (host != SoundManager::gameobject()) output->SetSpatialBlend(1);
  audioSource = output;
}

void Audio::BeginFade() {
  fadeInterpolater = 0;
  onFadeStartVolume = volume;
}

void Audio::Play() { Play(initTargetVolume); }

void Audio::Play(float volume) {
  if (!audioSource) CreateAudiosource();
  if (audioSource) audioSource->Play();
  playing = true;
  targetVolume = volume;
  BeginFade();
}

void Audio::Stop() {
  targetVolume = 0;
  stopping = true;
  BeginFade();
}

void Audio::Pause() {
  if (!audioSource) return;
  audioSource->Pause();
  paused = true;
}

void Audio::Resume() {
  if (audioSource) audioSource->UnPause();
  paused = false;
}

float Audio::ChannelFactor() const {
  switch (audioType) {
    case AudioType::Music: return SoundManager::musicVol;
    case AudioType::UISound: return SoundManager::UISoundsVol;
    default: return SoundManager::soundsVol;
  }
}

// A fade time of 0 (or less) is over as soon as any time has passed.
float Audio::FadeProgress() const {
  const float fadeValue = volume > targetVolume ? fadeOutSeconds : fadeInSeconds;
  if (fadeValue <= 0) return fadeInterpolater > 0 ? 1.0f : 0.0f;
  return std::clamp(fadeInterpolater / fadeValue, 0.0f, 1.0f);
}

void Audio::Update() {
  if (!audioSource) return;
  activated = true;
  if (volume != targetVolume) {
    // Sound plays in real time, so its fades do too (they go on while the game is paused).
    fadeInterpolater += engine::Time::unscaledDeltaTime();
    const float progress = FadeProgress();
    volume = progress >= 1 ? targetVolume : onFadeStartVolume + (targetVolume - onFadeStartVolume) * progress;
  }
  audioSource->SetVolume(volume * ChannelFactor() * SoundManager::vol);
  if (volume == 0 && stopping) {
    audioSource->Stop();
    stopping = false;
    playing = false;
    paused = false;
  }
  const bool outputPlaying = audioSource->isPlaying();
  if (outputPlaying != playing) playing = outputPlaying;
}

void Audio::ReleaseOutput() {
  if (!audioSource) return;
  engine::Destroy(audioSource.get());
  audioSource = nullptr;
}

}  // namespace TovikTools::SoundManager
