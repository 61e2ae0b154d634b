// The game's sound clips by name, for Assets::Clip and the scenes that wire
// them to components. Music and effects are made in code; the telephone
// conversation's lines (GameConstants::conversation) are spoken by espeak-ng
// at build time when it is installed, else babbled by a stand-in.
#pragma once

#include <string>

namespace scenes::clips {

inline constexpr const char* kMenuMusic = "MenuMusic";          // loops
inline constexpr const char* kGameplayMusic = "GameplayMusic";  // loops
inline constexpr const char* kButtonClick = "ButtonClick";
inline constexpr const char* kLevelComplete = "LevelComplete";
inline constexpr const char* kPassengerThanks = "PassengerThanks";  // a customer gets in or out
inline constexpr const char* kTypingBlip = "TypingBlip";
inline constexpr const char* kEngineLoop = "EngineLoop";  // loops, at idle pitch
inline constexpr const char* kTyreSqueal = "TyreSqueal";  // loops
inline constexpr const char* kCrashThump = "CrashThump";
inline constexpr const char* kHorn = "Horn";
inline constexpr int kDeathCries = 3;
inline constexpr int kConversationLines = 11;
// Lines follow each other every 4 seconds; each is spoken within that.
inline constexpr double kLineSeconds = 4.0;

// "DeathCry1" .. "DeathCry3".
std::string DeathCry(int number);
// Line `index` (from 0) of the conversation: "TalkingMale0" .. "TalkingFemale10".
std::string VoiceLine(bool female, int index);
// What the voice says for a line of text: the line without its speaker's
// name ("Cutomer: Good Bye." says "Good Bye.").
std::string SpokenPart(const std::string& line);

// Registers every clip above with Assets (again: no harm).
void RegisterGameClips();

}  // namespace scenes::clips
