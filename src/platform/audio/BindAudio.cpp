#include "platform/audio/BindAudio.h"

#include "platform/audio/AudioListener.h"
#include "platform/engine/Reflection.h"

namespace engine {

void BindAudioTypes() {
  Registry::Instance().Class<AudioListener>("AudioListener", [](ClassBinder<AudioListener>& b) {
    b.StaticProperty("pause", &AudioListener::pause, &AudioListener::SetPause);
  });
}

}  // namespace engine
