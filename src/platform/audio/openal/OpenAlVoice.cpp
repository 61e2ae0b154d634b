/*
 * Plays one voice through an OpenAL source created on first start. The On... methods translate the
 * voice's state changes into source calls, and RanOut and time read the source back. Two flags
 * guard them: hasSource_ says the source exists, hasBuffer_ that a clip is attached to it. OpenAL
 * acts on the current context, so the device's context is made current before the source is
 * touched.
 */
#include "platform/audio/openal/OpenAlVoice.h"

#include <AL/al.h>

#include "platform/audio/OpenAlDevice.h"

namespace engine {

namespace {
// Engine axes are left-handed (+z forward); OpenAL's are right-handed (-z forward).
void SetPosition(ALuint source, const Vector3& p) { alSource3f(source, AL_POSITION, p.x, p.y, -p.z); }
}  // namespace

OpenAlVoice::OpenAlVoice(OpenAlDevice& device) : AudioVoice(device), al_(device) {}

OpenAlVoice::~OpenAlVoice() {
  // The device is used only while the voice is attached; OnDetach is the other place that releases
  // the source.
  if (attached()) DeleteSource();
}

bool OpenAlVoice::EnsureSource() {
  if (hasSource_) return true;
  al_.MakeCurrent();
  // Clears any earlier error, so the check below reports on alGenSources alone.
  alGetError();
  alGenSources(1, &source_);
  hasSource_ = alGetError() == AL_NO_ERROR;
  if (hasSource_) {
    // Changes made before the source existed were skipped by the On...Changed methods, so the
    // current values are applied here. Looping is set in OnStart.
    alSourcef(source_, AL_GAIN, gain());
    alSourcef(source_, AL_PITCH, pitch());
    alSourcef(source_, AL_REFERENCE_DISTANCE, 1.0f);
    alSourcef(source_, AL_MAX_DISTANCE, 500.0f);
    ApplyPlacement();
  }
  return hasSource_;
}

void OpenAlVoice::DeleteSource() {
  if (!hasSource_) return;
  al_.MakeCurrent();
  alSourceStop(source_);
  alSourcei(source_, AL_BUFFER, 0);
  alDeleteSources(1, &source_);
  hasSource_ = false;
  hasBuffer_ = false;
}

void OpenAlVoice::OnStart() {
  if (!EnsureSource()) return;
  al_.MakeCurrent();
  // OpenAL refuses to change the buffer of a playing or paused source, so it is stopped first.
  // Clearing the buffer also keeps the previous clip from playing if the new one has none.
  alSourceStop(source_);
  alSourcei(source_, AL_BUFFER, 0);
  const unsigned buffer = al_.BufferFor(clip_);
  hasBuffer_ = buffer != 0;
  if (hasBuffer_) alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcei(source_, AL_LOOPING, loop_ ? AL_TRUE : AL_FALSE);
  // Rewinding leaves the source in the initial state, which RanOut does not take for stopped. A
  // started voice that is not yet running therefore does not count as finished.
  alSourceRewind(source_);
}

void OpenAlVoice::OnRun() {
  if (!hasBuffer_) return;
  al_.MakeCurrent();
  alSourcePlay(source_);
}

void OpenAlVoice::OnHalt() {
  if (!hasBuffer_) return;
  al_.MakeCurrent();
  alSourcePause(source_);
}

void OpenAlVoice::OnStop() {
  if (!hasSource_) return;
  al_.MakeCurrent();
  alSourceStop(source_);
  alSourceRewind(source_);
}

bool OpenAlVoice::RanOut() const {
  // Without a buffer nothing can play, so the voice counts as finished at once.
  if (!hasBuffer_) return true;
  al_.MakeCurrent();
  ALint state = AL_STOPPED;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  return state == AL_STOPPED;
}

double OpenAlVoice::time() const {
  if (!hasBuffer_) return 0;
  al_.MakeCurrent();
  ALfloat seconds = 0;
  alGetSourcef(source_, AL_SEC_OFFSET, &seconds);
  return seconds;
}

void OpenAlVoice::OnLoopChanged() {
  if (!hasSource_) return;
  al_.MakeCurrent();
  alSourcei(source_, AL_LOOPING, loop_ ? AL_TRUE : AL_FALSE);
}

void OpenAlVoice::OnGainChanged() {
  if (!hasSource_) return;
  al_.MakeCurrent();
  alSourcef(source_, AL_GAIN, gain());
}

void OpenAlVoice::OnPitchChanged() {
  if (!hasSource_) return;
  al_.MakeCurrent();
  alSourcef(source_, AL_PITCH, pitch());
}

void OpenAlVoice::OnPlacementChanged() {
  if (!hasSource_) return;
  al_.MakeCurrent();
  ApplyPlacement();
}

// A flat voice sits on the listener; a placed one at its position; a blend
// in between sits that far along the way from the listener to its position.
void OpenAlVoice::ApplyPlacement() {
  const float blend = spatialBlend();
  if (blend <= 0.0f) {
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source_, AL_POSITION, 0, 0, 0);
    return;
  }
  // With the ear at (2, 0, 0), the voice at (6, 0, 4) and a blend of 0.5, the source goes to (4,
  // 0, 2), which SetPosition sends as (4, 0, -2).
  const Vector3 ear = device() ? device()->listener().position : Vector3(0);
  alSourcei(source_, AL_SOURCE_RELATIVE, AL_FALSE);
  SetPosition(source_, ear + (position() - ear) * blend);
}

void OpenAlVoice::ListenerMoved() {
  const float blend = spatialBlend();
  // At blend 0 the source is relative to the listener, and at 1 it sits at its own position, so
  // neither needs moving.
  if (hasSource_ && blend > 0.0f && blend < 1.0f) OnPlacementChanged();
}

void OpenAlVoice::OnDetach() { DeleteSource(); }

}  // namespace engine
