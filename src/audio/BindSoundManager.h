// The sound manager in reflection: SoundManager's class-wide fields,
// properties and operations, the AudioType enum, and Audio's operations,
// reached by the sound's id (`call Audio.Stop 3`). Clips are passed by name.
#pragma once

namespace audio {

// Safe to call more than once.
void BindSoundManager();

}  // namespace audio
