// The sound, music and graphics settings of the main menu.
#include "audio/SoundManager.h"
#include "frontend/MainMenuScript.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "state/PrefKeys.h"

namespace {

using Sounds = TovikTools::SoundManager::SoundManager;

constexpr int kOff = 0;
constexpr int kOn = 1;

}  // namespace

// --- Graphics -------------------------------------------------------------------

const char* MainMenuScript::GraphicName(int graphicVal) {
  // Has to divide the values just as QualityLevelFor does, or the text would name a different
  // level from the one applied.
  if (graphicVal == 0) return "LOW";
  if (graphicVal == 1) return "MEDIUM";
  return "HIGH";
}

int MainMenuScript::QualityLevelFor(int graphicVal) {
  if (graphicVal == 0) return kLowQualityLevel;
  if (graphicVal == 1) return kMediumQualityLevel;
  return kHighQualityLevel;
}

void MainMenuScript::InitializeGraphicSettings() {
  // Works from the stored value, so a change must be saved before this is called. The quality
  // level is applied even when there is no text widget.
  const int graphicVal = engine::PlayerPrefs::GetInt(PrefKeys::kGraphicVal, PrefKeys::kDefaultGraphicVal);
  if (engine::Text* text = GraphicText.get()) text->text = GraphicName(graphicVal);
  engine::QualitySettings::SetQualityLevel(QualityLevelFor(graphicVal));
}

void MainMenuScript::GraphicSettingButton(int a) {
  ButtonClickSound();
  // A direct choice is stored but does not move Settingindex, so the next arrow press counts from
  // the selector's own position.
  engine::PlayerPrefs::SetInt(PrefKeys::kGraphicVal, a);
  InitializeGraphicSettings();
}

// The selector wraps over the three choices; it starts at 0 on every visit
// whatever is stored, so the first press always lands on its neighbour of 0.
void MainMenuScript::NextSetting() {
  // Steps 0, 1, 2 and back to 0: from 2 the index becomes 3 and is reset. An index above 2 is not
  // stepped and is passed on as it is.
  if (Settingindex <= 2) {
    Settingindex += 1;
    if (Settingindex == 3) Settingindex = 0;
  }
  GraphicSettingButton(Settingindex);
}

void MainMenuScript::PreviousSetting() {
  // From 0 the index becomes -1 and wraps to 2, so GraphicSettingButton stores 2 and the menu
  // shows HIGH at quality level 5.
  if (Settingindex >= 0) {
    Settingindex -= 1;
    if (Settingindex == -1) Settingindex = 2;
  }
  GraphicSettingButton(Settingindex);
}

// --- Sound and music ----------------------------------------------------------------

// Values other than 0 and 1 leave the channels and highlights as they are.
void MainMenuScript::ApplySound(int soundVal) {
  if (soundVal != kOff && soundVal != kOn) return;
  const bool on = soundVal == kOn;
  // The sound switch covers both effects and interface sounds, the menu click included; music has
  // its own volume in ApplyMusic.
  Sounds::soundsVol = on ? 1.0f : 0.0f;
  Sounds::UISoundsVol = on ? 1.0f : 0.0f;
  SetShown(SoundOnOutline, on);
  SetShown(SoundOffOutline, !on);
}

void MainMenuScript::ApplyMusic(int musicVal) {
  if (musicVal != kOff && musicVal != kOn) return;
  const bool on = musicVal == kOn;
  Sounds::musicVol = on ? 1.0f : 0.0f;
  SetShown(MusicOffOutline, !on);
  SetShown(MusicOnOutline, on);
}

void MainMenuScript::InitializeSounds() {
  ApplySound(engine::PlayerPrefs::GetInt(PrefKeys::kSoundVal, PrefKeys::kDefaultSoundVal));
  ApplyMusic(engine::PlayerPrefs::GetInt(PrefKeys::kMusicVal, PrefKeys::kDefaultMusicVal));
}

void MainMenuScript::SoundOff() {
  // The volumes change at once; saving the value lets InitializeSounds restore it at the next menu
  // start or opening of the settings.
  ApplySound(kOff);
  engine::PlayerPrefs::SetInt(PrefKeys::kSoundVal, kOff);
}

void MainMenuScript::SoundOn() {
  ApplySound(kOn);
  engine::PlayerPrefs::SetInt(PrefKeys::kSoundVal, kOn);
}

void MainMenuScript::MusicOff() {
  ApplyMusic(kOff);
  engine::PlayerPrefs::SetInt(PrefKeys::kMusicVal, kOff);
}

void MainMenuScript::MusicOn() {
  ApplyMusic(kOn);
  engine::PlayerPrefs::SetInt(PrefKeys::kMusicVal, kOn);
}
