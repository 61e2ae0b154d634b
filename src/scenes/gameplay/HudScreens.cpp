/*
 * Builds the screens of a level run, mostly a dimmed backdrop around one box of text and buttons,
 * and records them in HudObjects. TitledScreen and TextScreen create the frame, Box finds the
 * content box again, and the individual builders fill it and bind presses to operations by name.
 * The box must remain the screen's first child, and on text screens the text the box's first
 * child, because both are looked up by position. Except for the conversation panel, the screens
 * start hidden.
 */
#include "scenes/gameplay/HudScreens.h"

#include <string>

#include "gameplay/GamePlayScript.h"
#include "gameplay/OffParent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/ArtPalette.h"
#include "scenes/BannerFreeArea.h"
#include "scenes/gameplay/HudWidgets.h"

namespace scenes {

namespace {

using engine::GameObject;

const engine::Vector2 kButtonSize{300, 110};

// Boxes and their buttons stay where no banner can cover them.
GameObject* ContentBox(GameObject* screen, engine::Vector2 size) {
  return AddPanelBox(screen, "Box", InBannerFreeArea({0, 0}, size), palette::kPanel)->gameObject();
}

// A row of buttons along the box's bottom, `index` of `count` from the left.
UiBox ButtonSlot(int index, int count) {
  const float spacing = 360;
  // Centres the row on the box: three buttons get x -360, 0 and 360, two get -180 and 180, and a
  // single one sits at 0. Buttons 300 wide leave gaps of 60, and three of them span 1020 of the
  // 1080-unit box.
  const float x = (static_cast<float>(index) - static_cast<float>(count - 1) * 0.5f) * spacing;
  return UiBox{{0.5f, 0}, {x, 100}, kButtonSize};
}

GameObject* TitledScreen(GameObject* canvas, const std::string& name, const std::string& title) {
  GameObject* screen = AddScreen(canvas, name);
  AddTitle(ContentBox(screen, {1080, 600}), "Title", UiBox{{0.5f, 1}, {0, -96}, {1000, 120}}, title, 72);
  return screen;
}

// Works because AddScreen returns a screen without children and the content box is the first thing
// added to it; anything inserted earlier would be returned instead.
GameObject* Box(GameObject* screen) { return screen->GetChild(0); }

// A text screen: the text first in its box, then its buttons.
GameObject* TextScreen(GameObject* canvas, const std::string& name) {
  GameObject* screen = AddScreen(canvas, name);
  GameObject* box = ContentBox(screen, {1080, 650});
  // The text area ends 175 units above the box's bottom and the buttons reach up to 155, so the
  // two stay 20 apart. The text starts empty for the controller to fill.
  AddLabel(box, "Text", UiBox{{0.5f, 0.5f}, {0, 60}, {1000, 420}}, "", 48);
  return screen;
}

void BuildPauseScreen(GameObject* canvas, GamePlayScript* controller, HudObjects& hud) {
  hud.pauseScreen = TitledScreen(canvas, "PauseScreen", "PAUSED");
  GameObject* box = Box(hud.pauseScreen);
  // The last argument names a controller operation as plain text, so renaming the operation there
  // without changing it here still compiles.
  AddButton(box, "Resume", ButtonSlot(0, 3), "RESUME", controller, "Resume");
  AddButton(box, "Restart", ButtonSlot(1, 3), "RESTART", controller, "Restart");
  AddButton(box, "Home", ButtonSlot(2, 3), "HOME", controller, "Home");
}

void BuildLevelCompleteScreen(GameObject* canvas, GamePlayScript* controller, HudObjects& hud) {
  hud.levelcompleteScreen = TitledScreen(canvas, "LevelCompleteScreen", "LEVEL COMPLETE");
  GameObject* box = Box(hud.levelcompleteScreen);
  // Kept separately in HudObjects because WireScreens hands this one button to the controller in
  // addition to the whole screen.
  hud.nextlevelbtn = AddButton(box, "Next", ButtonSlot(0, 3), "NEXT", controller, "NextLevel")->gameObject();
  AddButton(box, "Restart", ButtonSlot(1, 3), "RESTART", controller, "Restart");
  AddButton(box, "Home", ButtonSlot(2, 3), "HOME", controller, "Home");
  AddButton(box, "RateUs", UiBox{{1, 1}, {-112, -64}, {176, 80}}, "RATE", controller, "ShowRateScreen");
  hud.levelPaidText = AddLabel(box, "Paid", UiBox{{0.5f, 0.5f}, {0, -24}, {1000, 100}}, "", 56);
  hud.levelPaidText->color = palette::kCoin;
  // The stars land at x -112, 0 and 112, the middle one 16 units lower, between the title and the
  // paid amount. All three are built whatever the result of the level.
  for (int i = 0; i < 3; ++i)
    AddIcon(box, "Star", UiBox{{0.5f, 1}, {(i - 1) * 112.0f, i == 1 ? -228.0f : -212.0f}, {96, 96}},
            engine::IconShape::Star, palette::kCoin);
}

void BuildLevelFailedScreen(GameObject* canvas, GamePlayScript* controller, HudObjects& hud) {
  hud.levelfailScreen = TitledScreen(canvas, "LevelFailedScreen", "LEVEL FAILED");
  GameObject* box = Box(hud.levelfailScreen);
  AddButton(box, "Restart", ButtonSlot(0, 2), "RESTART", controller, "Restart");
  AddButton(box, "Home", ButtonSlot(1, 2), "HOME", controller, "Home");
}

// Nothing in the controller hides the first order: its own button does.
void BuildStartObjectiveScreen(GameObject* canvas, HudObjects& hud) {
  hud.startObjectiveScreen = TextScreen(canvas, "StartObjectiveScreen");
  GameObject* box = Box(hud.startObjectiveScreen);
  engine::Button* close = AddPlainButton(box, "Close", ButtonSlot(0, 1), "LET'S GO");
  // OffParent sits on the button but points at the whole screen, so backdrop and box go together.
  // The component needs the button to exist first, hence AddPlainButton and a binding added
  // afterwards.
  auto* closer = close->gameObject()->AddComponent<OffParent>();
  closer->Parent = hud.startObjectiveScreen;
  close->onClick.AddBinding(closer, "OffBar");
}

void BuildObjectiveScreen(GameObject* canvas, GamePlayScript* controller, HudObjects& hud) {
  hud.objectiveScreen = TextScreen(canvas, "ObjectiveScreen");
  AddButton(Box(hud.objectiveScreen), "OK", ButtonSlot(0, 1), "OK", controller, "OK_ButtonPressed");
}

// Shown from the start: a mission opens with it and every other mode hides it
// in its first frame. The dialog box appears when the call begins.
void BuildConversationPanel(GameObject* canvas, GamePlayScript* controller, HudObjects& hud) {
  // A plain panel instead of AddScreen, so it has no backdrop or fade and is left active. The box
  // is added before Skip to keep its line at the first child of the first child. Skip belongs to
  // the panel, so hiding the box does not hide it.
  GameObject* panel = AddPanel(canvas, "ConversationPanelWindow", Stretch());
  hud.conversationPanelWindow = panel;
  GameObject* box =
      AddPanelBox(panel, "ConversationDialogbox", InBannerFreeArea({0, 0}, {1080, 240}), palette::kPanel)->gameObject();
  AddLabel(box, "Line", UiBox{{0.5f, 0.5f}, {0, 0}, {1040, 200}}, "", 46);
  box->SetActive(false);
  hud.conversationDialogbox = box;
  // In the HUD's top row, between the small banners' reach and the city map.
  AddButton(panel, "Skip", UiBox{{0.5f, 1}, {290, -kBelowTopBanners}, {280, 100}}, "SKIP", controller, "OkGotIt");
}

}  // namespace

void BuildEndScreens(GameObject* canvas, GamePlayScript* controller, HudObjects& hud) {
  BuildPauseScreen(canvas, controller, hud);
  BuildLevelCompleteScreen(canvas, controller, hud);
  BuildLevelFailedScreen(canvas, controller, hud);
}

void BuildMessageScreens(GameObject* canvas, GamePlayScript* controller, HudObjects& hud) {
  BuildConversationPanel(canvas, controller, hud);
  BuildStartObjectiveScreen(canvas, hud);
  BuildObjectiveScreen(canvas, controller, hud);
}

void BuildRateScreen(GameObject* canvas, GamePlayScript* controller, HudObjects& hud) {
  // Stays hidden after building; the RATE button on the level complete screen asks for it through
  // the controller's ShowRateScreen.
  hud.rateScreen = TitledScreen(canvas, "RateScreen", "ENJOYING THE RIDE?");
  GameObject* box = Box(hud.rateScreen);
  AddButton(box, "Rate", ButtonSlot(0, 2), "RATE US", controller, "Rate");
  AddButton(box, "NotNow", ButtonSlot(1, 2), "NOT NOW", controller, "NotNow");
}

}  // namespace scenes
