// A voice of the null device: it keeps the clip's place from the current
// engine's unscaled clock, read when asked (frames advance it, nothing else),
// going through the clip at its pitch.
#pragma once

#include "platform/audio/AudioVoice.h"

namespace engine {

class NullVoice : public AudioVoice {
 public:
  using AudioVoice::AudioVoice;
  double time() const override;

 protected:
  void OnStart() override;
  void OnRun() override;
  void OnHalt() override;
  void OnStop() override;
  bool RanOut() const override;
  void OnLoopChanged() override;
  void OnPitchChanged() override;

 private:
  static double Now();
  double Elapsed() const;
  double Length() const { return clip_ ? clip_->length() : 0.0; }
  void Rebase();

  double baseOffset_ = 0;  // seconds played before baseTime_
  double baseTime_ = 0;    // clock reading when it last started running
  bool running_ = false;
  double rate_ = 1;  // clip seconds per second of the clock
};

}  // namespace engine
