/*
 * Builds a box with one question and two buttons that both call OnExit on the menu; the text
 * argument, "true" or "false", tells the answers apart. The finished screen goes back through
 * refs.exitPanel. refs.canvas and refs.mainMenu are read here, so they must be set first.
 */
#include "scenes/menu/QuitPanel.h"

#include "frontend/MainMenuScript.h"
#include "scenes/ArtPalette.h"
#include "scenes/BannerFreeArea.h"
#include "scenes/gameplay/HudWidgets.h"

namespace scenes {

void BuildQuitPanel(MenuRefs& refs) {
  engine::GameObject* panel = AddScreen(refs.canvas, "QuitPanel");
  engine::GameObject* box =
      AddPanelBox(panel, "Box", InBannerFreeArea({0, 0}, {900, 480}), palette::kPanel)->gameObject();
  AddLabel(box, "Message", UiBox{{0.5f, 0.5f}, {0, 100}, {800, 120}}, "Do you really want to quit?", 52);
  AddButton(box, "Yes", UiBox{{0.5f, 0.5f}, {-180, -120}, {280, 110}}, "YES", refs.mainMenu, "OnExit", {"true"});
  AddButton(box, "No", UiBox{{0.5f, 0.5f}, {180, -120}, {280, 110}}, "NO", refs.mainMenu, "OnExit", {"false"});
  refs.exitPanel = panel;
}

}  // namespace scenes
