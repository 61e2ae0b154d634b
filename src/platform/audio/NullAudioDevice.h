// The headless device: no sound, but true timing. Its voices advance with
// the current engine's unscaled clock (audio ignores the time scale), on the
// main thread, so a one-shot reads as playing for exactly its length and
// then as stopped; their output levels can be read back (voices()).
#pragma once

#include "platform/audio/AudioDevice.h"

namespace engine {

class NullAudioDevice : public AudioDevice {
 public:
  ~NullAudioDevice() override;
  std::string_view name() const override { return "null"; }
  std::unique_ptr<AudioVoice> CreateVoice() override;
};

}  // namespace engine
