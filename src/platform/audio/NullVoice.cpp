#include "platform/audio/NullVoice.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"

namespace engine {

namespace {
// Frame lengths add up with rounding; a clip counts as over this close to its end.
constexpr double kEndSlack = 1e-9;
}  // namespace

double NullVoice::Now() {
  auto* engine = Engine::TryCurrent();
  return engine ? engine->time().unscaledTime : 0.0;
}

// A clock that went backwards (a new engine in a test) counts as no time.
double NullVoice::Elapsed() const { return baseOffset_ + (running_ ? rate_ * std::max(0.0, Now() - baseTime_) : 0.0); }

void NullVoice::Rebase() {
  double offset = Elapsed();
  const double length = Length();
  if (loop_ && length > 0) offset = std::fmod(offset, length);
  baseOffset_ = offset;
  baseTime_ = Now();
}

double NullVoice::time() const {
  const double length = Length();
  if (length <= 0) return 0;
  const double elapsed = Elapsed();
  return loop_ ? std::fmod(elapsed, length) : std::min(elapsed, length);
}

void NullVoice::OnStart() {
  rate_ = pitch();
  baseOffset_ = 0;
  running_ = false;
}

void NullVoice::OnRun() {
  baseTime_ = Now();
  running_ = true;
}

void NullVoice::OnHalt() {
  Rebase();
  running_ = false;
}

void NullVoice::OnStop() {
  baseOffset_ = 0;
  running_ = false;
}

bool NullVoice::RanOut() const {
  const double length = Length();
  if (length <= 0) return true;
  return !loop_ && Elapsed() + kEndSlack >= length;
}

// Looping ends where the current pass ends, not at some earlier pass's end.
void NullVoice::OnLoopChanged() {
  if (!loop_ && running_) {
    const double length = Length();
    const double offset = Elapsed();
    baseOffset_ = length > 0 ? std::fmod(offset, length) : 0;
    baseTime_ = Now();
  }
}

// What has played so far counts at the old pitch.
void NullVoice::OnPitchChanged() {
  if (running_) Rebase();
  rate_ = pitch();
}

}  // namespace engine
