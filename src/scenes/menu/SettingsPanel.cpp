/*
 * Builds the settings box from rows of buttons and wires each button to a named operation of the
 * menu script. The rows also store what the script needs later into its own fields: the highlight
 * rings of the four switches and the label with the graphics level. Nothing here decides which
 * ring shows; the builder only hands the objects over. refs.canvas and refs.mainMenu must be set
 * before the call.
 */
#include "scenes/menu/SettingsPanel.h"

#include <string>

#include "frontend/MainMenuScript.h"
#include "platform/ui/Button.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Text.h"
#include "scenes/ArtPalette.h"
#include "scenes/BannerFreeArea.h"
#include "scenes/gameplay/HudWidgets.h"

namespace scenes {

namespace {

const engine::Vector2 kSwitch{220, 100};

UiBox At(float x, float y, engine::Vector2 size) { return UiBox{{0.5f, 0.5f}, {x, y}, size}; }

// A switch button whose highlight is its child "Outline".
engine::GameObject* AddSwitch(engine::GameObject* row, const std::string& name, float x, const std::string& caption,
                              MainMenuScript* menu, const std::string& operation) {
  // The ring is made as a child of the button, so it moves with it. The ring is returned, not the
  // button, because the ring is what the menu keeps.
  engine::GameObject* button = AddButton(row, name, At(x, 0, kSwitch), caption, menu, operation)->gameObject();
  return AddSelectionRing(button, "Outline")->gameObject();
}

engine::GameObject* AddRow(engine::GameObject* box, const std::string& name, float y, const std::string& label) {
  engine::GameObject* row = AddPanel(box, name, At(0, y, {1000, 120}));
  AddLabel(row, "Label", At(-380, 0, {320, 100}), label, 48);
  return row;
}

// Both rows use the same columns: switch centres at 0 and 260 with a width of 220 leave a gap of
// 40 between ON and OFF.
void AddOnOffRows(engine::GameObject* box, MainMenuScript* menu) {
  engine::GameObject* sound = AddRow(box, "Sound", 200, "SOUND");
  menu->SoundOnOutline = AddSwitch(sound, "On", 0, "ON", menu, "SoundOn");
  menu->SoundOffOutline = AddSwitch(sound, "Off", 260, "OFF", menu, "SoundOff");
  engine::GameObject* music = AddRow(box, "Music", 50, "MUSIC");
  menu->MusicOnOutline = AddSwitch(music, "On", 0, "ON", menu, "MusicOn");
  menu->MusicOffOutline = AddSwitch(music, "Off", 260, "OFF", menu, "MusicOff");
}

void AddGraphicsRow(engine::GameObject* box, MainMenuScript* menu) {
  engine::GameObject* graphics = AddRow(box, "Graphics", -100, "GRAPHICS");
  AddButton(graphics, "Previous", At(-60, 0, {100, 100}), "<", menu, "PreviousSetting");
  // "HIGH" is just the first text; the menu keeps the label in GraphicText so that it can be
  // rewritten when the setting changes.
  menu->GraphicText = AddLabel(graphics, "Value", At(130, 0, {260, 100}), "HIGH", 48);
  AddButton(graphics, "Next", At(320, 0, {100, 100}), ">", menu, "NextSetting");
}

}  // namespace

void BuildSettingsPanel(MenuRefs& refs) {
  engine::GameObject* panel = AddScreen(refs.canvas, "SettingsPanel");
  engine::GameObject* box =
      AddPanelBox(panel, "Box", InBannerFreeArea({0, 0}, {1080, 760}), palette::kPanel)->gameObject();
  AddTitle(box, "Title", At(0, 310, {800, 110}), "SETTINGS", 64);
  AddIcon(box, "Icon", At(-300, 310, {72, 72}), engine::IconShape::Gear, palette::kPanelLight);
  AddOnOffRows(box, refs.mainMenu);
  AddGraphicsRow(box, refs.mainMenu);
  AddButton(box, "Close", At(0, -290, {300, 110}), "CLOSE", refs.mainMenu, "CloseSettings");
  refs.settingsPanel = panel;
}

}  // namespace scenes
