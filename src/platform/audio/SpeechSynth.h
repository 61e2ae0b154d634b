// Spoken lines, rendered by the espeak-ng program when it is installed (a
// build-time tool: crust-clips bakes the game's voice lines with it). The
// text goes to espeak-ng in a file, never on a command line or through a
// shell, so no line can turn into an option or a command.
#pragma once

#include <optional>
#include <string>

#include "platform/audio/Pcm.h"

namespace engine {

struct SpeechVoice {
  std::string name = "en";  // an espeak-ng voice, e.g. "en+m3", "en+f3"
  int wordsPerMinute = 175;
  int pitch = 50;  // 0..99
};

namespace SpeechSynth {

// The line spoken, or nullopt when espeak-ng is missing or fails.
std::optional<PcmData> Speak(const std::string& text, const SpeechVoice& voice);

}  // namespace SpeechSynth

}  // namespace engine
