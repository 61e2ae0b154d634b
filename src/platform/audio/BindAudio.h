// The audio platform in reflection: AudioListener and its global `pause`.
// (AudioSource is bound with the scene behaviours that use it.)
#pragma once

namespace engine {

// Safe to call more than once.
void BindAudioTypes();

}  // namespace engine
