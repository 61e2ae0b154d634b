// The desktop device: OpenAL Soft. Voices are OpenAL sources placed in 3D
// around one listener (the active camera's AudioListener). OpenAL's own
// headers stay in the .cpp files of this folder.
//
// A loopback device mixes only when asked (RenderSamples) and needs no sound
// card, so tests can hear exactly what the desktop game would play.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "platform/audio/AudioDevice.h"

namespace engine {

class OpenAlDevice : public AudioDevice {
 public:
  // The system's default output; nullptr, with the reason in `why`, when
  // none opens.
  static std::unique_ptr<OpenAlDevice> Open(std::string& why);
  // A stereo 16-bit loopback device at `frequency`.
  static std::unique_ptr<OpenAlDevice> OpenLoopback(int frequency, std::string& why);
  ~OpenAlDevice() override;

  std::string_view name() const override;
  std::unique_ptr<AudioVoice> CreateVoice() override;

  // Loopback only: mixes interleaved stereo frames into out (out.size() / 2 frames).
  void RenderSamples(std::span<int16_t> out);
  bool loopback() const;

  // --- used by its voices -----------------------------------------------------
  // Makes this device's context the current one for the calls that follow.
  void MakeCurrent();
  // The OpenAL buffer holding clip's samples, made on first use and kept
  // while the clip lives; 0 for an empty clip or when none can be made.
  unsigned BufferFor(const std::shared_ptr<const AudioClip>& clip);

 protected:
  void OnListenerChanged() override;

 private:
  struct Impl;
  explicit OpenAlDevice(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
