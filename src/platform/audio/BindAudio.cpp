/*
 * Adds the listener's static pause and further AudioSource members to the shared reflection
 * registry, each tied to the C++ accessor or method behind it, so a write through reflection
 * passes through the same clamping setters as C++ code.
 */
#include "platform/audio/BindAudio.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Reflection.h"

namespace engine {

void BindAudioTypes() {
  auto& registry = Registry::Instance();
  registry.Class<AudioListener>("AudioListener", [](ClassBinder<AudioListener>& b) {
    b.StaticProperty("pause", &AudioListener::pause, &AudioListener::SetPause);
  });
  // The members the scene behaviours' binding of AudioSource leaves out.
  registry.Class<AudioSource>("AudioSource", [](ClassBinder<AudioSource>& b) {
    b.Property("spatialBlend", &AudioSource::spatialBlend, &AudioSource::SetSpatialBlend);
    b.Property("pitch", &AudioSource::pitch, &AudioSource::SetPitch);
    // Bound with a getter alone, as is outputVolume: both are computed from the voice and have no
    // setter.
    b.Property("time", &AudioSource::time);
    b.Property("outputVolume", &AudioSource::outputVolume);
    b.Op("Pause", &AudioSource::Pause);
    b.Op("UnPause", &AudioSource::UnPause);
  });
}

}  // namespace engine
