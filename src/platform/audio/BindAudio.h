// The audio platform in reflection: AudioListener and its global `pause`,
// and the AudioSource members its scene-behaviour binding does not cover.
#pragma once

namespace engine {

// Safe to call more than once.
void BindAudioTypes();

}  // namespace engine
