// A voice of the OpenAL device: one OpenAL source, made when the voice
// first starts. Engine positions (+z forward) become OpenAL's (-z forward)
// here. No OpenAL header is needed by anyone including this.
#pragma once

#include "platform/audio/AudioVoice.h"

namespace engine {

class OpenAlDevice;

class OpenAlVoice : public AudioVoice {
 public:
  explicit OpenAlVoice(OpenAlDevice& device);
  ~OpenAlVoice() override;
  double time() const override;
  // A partly placed voice sits between the listener and its position, so it
  // moves when the listener does.
  void ListenerMoved();

 protected:
  void OnStart() override;
  void OnRun() override;
  void OnHalt() override;
  void OnStop() override;
  bool RanOut() const override;
  void OnLoopChanged() override;
  void OnGainChanged() override;
  void OnPitchChanged() override;
  void OnPlacementChanged() override;
  void OnDetach() override;

 private:
  bool EnsureSource();
  void ApplyPlacement();
  void DeleteSource();

  OpenAlDevice& al_;
  unsigned source_ = 0;
  bool hasSource_ = false;
  bool hasBuffer_ = false;
};

}  // namespace engine
