/*
 * Hands the game's clips to Assets as recipes, not samples: each entry pairs a name with a key and
 * one or two functions that make the sound. AddMade gives a clip one maker from ClipSynth, while
 * AddSpoken adds a second that tries real speech, with the babble in the first slot.
 * RegisterGameClips drives both, and builds its numbered names with the same functions that
 * callers use to ask for a clip.
 */
#include "scenes/audio/GameClips.h"

#include <functional>
#include <optional>

#include "platform/audio/Assets.h"
#include "platform/audio/SpeechSynth.h"
#include "scenes/audio/ClipSynth.h"
#include "state/GameConstants.h"

namespace scenes::clips {

namespace {

// Bump when a made-in-code clip changes, so baked copies are made again.
constexpr const char* kSynthVersion = "synth-1";
// Below the 4-second spacing with room to spare.
constexpr double kLongestLine = 3.8;

const engine::SpeechVoice kMaleVoice{"en+m3", 180, 40};
const engine::SpeechVoice kFemaleVoice{"en+f3", 180, 60};

void AddMade(const std::string& name, std::function<engine::PcmData()> make) {
  engine::Assets::AddClip(name, {std::string(kSynthVersion) + ":" + name, std::move(make), {}});
}

// Spoken at the voice's pace, or once more a little faster when that runs long.
std::optional<engine::PcmData> SpeakWithin(const std::string& text, engine::SpeechVoice voice, double seconds) {
  auto spoken = engine::SpeechSynth::Speak(text, voice);
  if (!spoken || spoken->seconds() <= seconds) return spoken;
  // The pace grows by the ratio of the overrun, plus 10 words a minute of margin: 4.5 seconds at
  // 180 against a limit of 3.8 gives 213 + 10 = 223. There is one retry; voice is a by-value copy,
  // so the shared voice constants keep their pace.
  voice.wordsPerMinute = static_cast<int>(voice.wordsPerMinute * spoken->seconds() / seconds) + 10;
  spoken = engine::SpeechSynth::Speak(text, voice);
  if (spoken && spoken->seconds() > seconds) return std::nullopt;  // the stand-in fits
  return spoken;
}

void AddSpoken(const std::string& name, const std::string& text, const engine::SpeechVoice& voice, bool female) {
  // Everything that shapes the speech goes into the key, so a new voice, pace, pitch or wording
  // gives a different key.
  const std::string key = "espeak:" + voice.name + ":" + std::to_string(voice.wordsPerMinute) + ":" +
                          std::to_string(voice.pitch) + ":" + text;
  // The makers copy text and voice, because references to this function's parameters could dangle
  // once it has returned.
  engine::Assets::AddClip(name, {key, [text, female] { return ClipSynth::SpokenStandIn(text, female, kLongestLine); },
                                 [text, voice] { return SpeakWithin(text, voice, kLongestLine); }});
}

}  // namespace

std::string DeathCry(int number) { return "DeathCry" + std::to_string(number); }

std::string VoiceLine(bool female, int index) {
  return std::string(female ? "TalkingFemale" : "TalkingMale") + std::to_string(index);
}

std::string SpokenPart(const std::string& line) {
  // Cuts at the first colon followed by a space, so later ones stay in the speech; a line without
  // one is spoken whole.
  const auto colon = line.find(": ");
  return colon == std::string::npos ? line : line.substr(colon + 2);
}

void RegisterGameClips() {
  AddMade(kMenuMusic, ClipSynth::MenuMusic);
  AddMade(kGameplayMusic, ClipSynth::GameplayMusic);
  AddMade(kButtonClick, ClipSynth::ButtonClick);
  AddMade(kLevelComplete, ClipSynth::LevelComplete);
  AddMade(kTypingBlip, ClipSynth::TypingBlip);
  AddMade(kEngineLoop, ClipSynth::EngineLoop);
  AddMade(kTyreSqueal, ClipSynth::TyreSqueal);
  AddMade(kCrashThump, ClipSynth::CrashThump);
  AddMade(kHorn, ClipSynth::Horn);
  // Names count from 1 but variants from 0: i = 0 registers DeathCry1 with variant 0.
  for (int i = 0; i < kDeathCries; ++i) AddMade(DeathCry(i + 1), [i] { return ClipSynth::DeathCry(i); });
  AddSpoken(kPassengerThanks, "Thank you, mate!", kFemaleVoice, true);
  const auto lines = GameConstants::conversation;
  // Stops at the shorter of the fixed line count and the table, so a shortened conversation is
  // never read past its end.
  for (int i = 0; i < kConversationLines && i < static_cast<int>(lines.size()); ++i) {
    const std::string spoken = SpokenPart(lines[static_cast<size_t>(i)]);
    AddSpoken(VoiceLine(false, i), spoken, kMaleVoice, false);
    AddSpoken(VoiceLine(true, i), spoken, kFemaleVoice, true);
  }
}

}  // namespace scenes::clips
