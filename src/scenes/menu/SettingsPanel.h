// The settings screen of "_MainMenu": sound and music switches with the
// highlight of the active choice, and the graphics selector. Layout:
//   /Canvas/SettingsPanel                          settingsPannel; hidden
//   /Canvas/SettingsPanel/Sound/On, Off            -> SoundOn, SoundOff; child "Outline" highlights
//   /Canvas/SettingsPanel/Music/On, Off            -> MusicOn, MusicOff; likewise
//   /Canvas/SettingsPanel/Graphics/Previous, Next  -> PreviousSetting, NextSetting
//   /Canvas/SettingsPanel/Graphics/Value           GraphicText: "LOW", "MEDIUM" or "HIGH"
//   /Canvas/SettingsPanel/Close                    -> CloseSettings
#pragma once

#include "scenes/menu/MenuRefs.h"

namespace scenes {

// Fills refs.settingsPanel and the menu's highlights and GraphicText.
void BuildSettingsPanel(MenuRefs& refs);

}  // namespace scenes
