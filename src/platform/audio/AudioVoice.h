// One clip sounding on a device, as a source plays it. The play, pause and
// hold bookkeeping lives here, the same for every device; a backend only
// starts, runs, halts and stops its sound and says when a one-shot ran out.
//
// Held is the device-wide pause (AudioListener::pause): a held voice keeps
// its place and still counts as playing, so whoever owns it carries on as
// if nothing happened once the hold ends. Pause() is the source's own pause:
// a paused voice does not count as playing.
#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Math.h"

namespace engine {

class AudioDevice;

class AudioVoice {
 public:
  enum class State { Stopped, Playing, Paused };

  explicit AudioVoice(AudioDevice& device);
  virtual ~AudioVoice();
  AudioVoice(const AudioVoice&) = delete;
  AudioVoice& operator=(const AudioVoice&) = delete;

  // From the clip's beginning; a null or empty clip ends at once.
  void Start(std::shared_ptr<const AudioClip> clip, bool loop);
  void Pause();   // only a playing voice pauses
  void Resume();  // only a paused voice resumes
  void Stop();
  // Asks the backend first, so a one-shot that ran out reads Stopped.
  State state();
  bool playing() { return state() == State::Playing; }

  void SetLoop(bool loop);
  bool loop() const { return loop_; }
  // Output level, 0..1; anything outside is clamped, as a device cannot
  // play above its full level.
  void SetGain(float gain);
  float gain() const { return gain_; }
  // Playback rate: 2 plays an octave up and twice as fast; kept within
  // kMinPitch..kMaxPitch (1 for anything not a number).
  static constexpr float kMinPitch = 0.25f;
  static constexpr float kMaxPitch = 4.0f;
  void SetPitch(float pitch);
  float pitch() const { return pitch_; }
  // 0: flat, heard as if at the listener; 1: fully placed at position.
  void SetPlacement(float spatialBlend, const Vector3& position);
  float spatialBlend() const { return spatialBlend_; }
  const Vector3& position() const { return position_; }
  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  // Seconds into the clip.
  virtual double time() const = 0;

  // --- used by AudioDevice --------------------------------------------------
  void SetHeld(bool held);
  bool held() const { return held_; }
  // The device is going away: release what the backend holds; the voice
  // stays stopped and silent for good.
  void Detach();
  bool attached() const { return device_ != nullptr; }
  AudioDevice* device() const { return device_; }

 protected:
  virtual void OnStart() = 0;       // clip_ and loop_ are set: at the beginning, not running
  virtual void OnRun() = 0;         // sound on from where it stands
  virtual void OnHalt() = 0;        // stand still where it is
  virtual void OnStop() = 0;        // silent, back at the beginning
  virtual bool RanOut() const = 0;  // asked while running: a one-shot reached its end
  virtual void OnLoopChanged() {}
  virtual void OnGainChanged() {}
  virtual void OnPitchChanged() {}
  virtual void OnPlacementChanged() {}
  virtual void OnDetach() {}

  bool loop_ = false;
  std::shared_ptr<const AudioClip> clip_;

 private:
  enum class Mode { Stopped, Running, Paused };
  bool Sounds() const { return mode_ == Mode::Running && !held_; }

  AudioDevice* device_;
  Mode mode_ = Mode::Stopped;
  bool held_ = false;
  float gain_ = 1.0f;
  float pitch_ = 1.0f;
  float spatialBlend_ = 0.0f;
  Vector3 position_{0, 0, 0};
};

}  // namespace engine
