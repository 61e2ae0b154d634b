// An engine with the sound manager's class-wide state fresh, clips made in
// code, and helpers to let time pass and look at the channels.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "audio/SoundManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/Engine.h"

namespace audio_test {

using TovikTools::SoundManager::Audio;
using TovikTools::SoundManager::SoundManager;

class SoundManagerTest : public ::testing::Test {
 protected:
  SoundManagerTest() {
    SoundManager::ResetStatics();
    engine::AudioListener::ResetStatics();
  }
  ~SoundManagerTest() override {
    SoundManager::ResetStatics();
    engine::AudioListener::ResetStatics();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) eng.Frame();
  }
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

  // What the output plays at now (0 once the output is released).
  static float Heard(int id) {
    Audio* audio = SoundManager::GetAudio(id);
    return audio && audio->audioSource ? audio->audioSource->volume() : 0.0f;
  }
  static bool Sounding(int id) {
    Audio* audio = SoundManager::GetAudio(id);
    return audio && audio->audioSource && audio->audioSource->isPlaying();
  }

  engine::Engine eng;  // 1/60 s frames
  std::shared_ptr<engine::AudioClip> song = std::make_shared<engine::AudioClip>("song", 60.0);
  std::shared_ptr<engine::AudioClip> otherSong = std::make_shared<engine::AudioClip>("otherSong", 60.0);
  std::shared_ptr<engine::AudioClip> thanks = std::make_shared<engine::AudioClip>("thanks", 1.5);
  std::shared_ptr<engine::AudioClip> click = std::make_shared<engine::AudioClip>("click", 0.05);
};

}  // namespace audio_test
