// Where sound goes: the device that plays voices, hears them through one
// listener and can be paused as a whole (AudioListener::pause). The app picks
// the device for its run (OpenAudioDevice): OpenAL on the desktop, the null
// device headless. Without one installed, the built-in null device serves,
// so a test with only an engine still hears its clips end on time.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/AudioVoice.h"
#include "platform/engine/Math.h"

namespace engine {

// Where the listener is and which way it faces (engine axes: +z forward).
struct ListenerPose {
  Vector3 position{0, 0, 0};
  Vector3 forward{0, 0, 1};
  Vector3 up{0, 1, 0};
};

class AudioDevice {
 public:
  AudioDevice() = default;
  virtual ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // The installed device, else the built-in null device.
  static AudioDevice& Current();
  // Installs device for the app run (nullptr: back to the built-in one). The
  // caller owns it and uninstalls it before destroying it.
  static void Use(AudioDevice* device);

  // "null", "OpenAL Soft" ...
  virtual std::string_view name() const = 0;
  virtual std::unique_ptr<AudioVoice> CreateVoice() = 0;

  void SetListener(const ListenerPose& pose);
  const ListenerPose& listener() const { return listener_; }

  // Holds every voice where it is, and every voice started meanwhile.
  void SetPaused(bool paused);
  bool paused() const { return paused_; }

  // Every voice made by this device and still alive, oldest first.
  const std::vector<AudioVoice*>& voices() const { return voices_; }

 protected:
  virtual void OnListenerChanged() {}
  // Detaches every voice; a backend calls it before its own resources go.
  void ReleaseVoices();

 private:
  friend class AudioVoice;
  void Attach(AudioVoice* voice) { voices_.push_back(voice); }
  void Forget(AudioVoice* voice);

  std::vector<AudioVoice*> voices_;
  ListenerPose listener_;
  bool paused_ = false;
};

}  // namespace engine
