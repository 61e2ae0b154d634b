// The browser build runs no programs: its voice lines are the clips baked
// natively at build time and packaged with the page.
#include "platform/audio/SpeechSynth.h"

namespace engine::SpeechSynth {

std::optional<PcmData> Speak(const std::string&, const SpeechVoice&) { return std::nullopt; }

}  // namespace engine::SpeechSynth
