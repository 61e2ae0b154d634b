// The mission panel: a strip of mission buttons, each with its lock, its
// highlight and its video button, and the arrows that move the strip.
#include <string>

#include "frontend/LevelSelectionHandler.h"
#include "frontend/MainMenuScript.h"
#include "frontend/RewardController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFade.h"
#include "scenes/ArtPalette.h"
#include "scenes/BannerFreeArea.h"
#include "scenes/gameplay/HudWidgets.h"
#include "scenes/menu/LevelSelectionPanelSwitch.h"
#include "scenes/menu/LevelSelectionParts.h"
#include "scenes/menu/LevelSelectionScreen.h"

namespace scenes {

namespace {

using engine::GameObject;
using L = LevelSelectionHandler;

// Twice the strip's centring offset for mission 1, so mission n sits at
// its slot's centre when the strip is at CentreOfMission(n).
constexpr float kStripWidth = 8752;
// The strip runs the canvas's width between the medium banner's slot and the
// top bar, where no banner reaches whichever missions it has scrolled to.
constexpr float kButtonHeight = 170;
constexpr float kStripY = 742;

UiBox MissionSlot(int mission) {
  const auto x = static_cast<float>(L::kMissionSlotWidth / 2 + L::kMissionSlotWidth * (mission - 1));
  return UiBox{{0, 0.5f}, {x, 0}, {400, kButtonHeight}};
}

void AddMissionButton(GameObject* strip, int mission, L* handler, MenuRefs& refs) {
  const std::string number = std::to_string(mission);
  engine::Button* button =
      AddButton(strip, "Mission" + number, MissionSlot(mission), number, handler, "MissionsPlayLevel", {number});
  GameObject* object = button->gameObject();
  object->GetChild(0)->GetComponent<engine::Text>()->face = engine::FontFace::Display;
  object->GetChild(0)->GetComponent<engine::Text>()->fontSize = 72;
  // The highlight is a ring around the card, so its number stays dark on orange.
  engine::Image* ring =
      AddImage(object, "Outline", UiBox{{0.5f, 0.5f}, {0, 0}, {432, kButtonHeight + 32}}, {0, 0, 0, 0});
  ring->cornerRadius = kPanelRadius + 16;
  ring->edgeWidth = 8;
  ring->edgeColor = palette::kCoin;
  GameObject* outline = ring->gameObject();
  outline->SetActive(false);
  engine::Image* shade = AddImage(object, "Lock", Stretch(), palette::kPanel);
  StylePanel(shade, palette::kPanel);
  GameObject* lock = shade->gameObject();
  AddLabel(lock, "Locked", UiBox{{0.5f, 0.5f}, {28, 40}, {300, 60}}, "LOCKED", 36);
  AddTitle(lock, "Number", UiBox{{1, 1}, {-40, -36}, {64, 56}}, number, 44)->color = palette::kButtonDisabled;
  AddIcon(lock, "Icon", UiBox{{0.5f, 0.5f}, {-90, 40}, {52, 52}}, engine::IconShape::Lock, palette::kPanelLight);
  engine::Button* video = AddPlainButton(object, "VideoButton", UiBox{{0.5f, 0}, {0, 44}, {340, 64}}, "WATCH VIDEO");
  video->gameObject()->GetChild(0)->GetComponent<engine::Text>()->fontSize = 28;
  AddButtonIcon(video, engine::IconShape::Video);
  auto* reward = video->gameObject()->AddComponent<RewardController>();
  video->onClick.AddBinding(reward, "PlayRewardedVideo");
  reward->adCompletedEvent.AddBinding(handler, "VideoBtnAdComplete");
  video->gameObject()->SetActive(false);

  handler->locks.emplace_back(lock);
  handler->Outlines.emplace_back(outline);
  handler->VideoBtn.emplace_back(video->gameObject());
  refs.missionVideoButtons.push_back(reward);
}

void AddClick(engine::Button* button, MenuRefs& refs) {
  if (refs.mainMenu) button->onClick.AddBinding(refs.mainMenu, "ButtonClickSound");
}

void AddArrows(GameObject* panel, L* handler) {
  const engine::Vector2 size{140, kButtonHeight};
  AddButton(panel, "LeftArrow", UiBox{{0, 0}, {80, kStripY}, size}, "<", handler, "MissionMoveLeft");
  AddButton(panel, "RightArrow", UiBox{{1, 0}, {-80, kStripY}, size}, ">", handler, "MissionMoveRight");
}

}  // namespace

GameObject* BuildMissionPanel(GameObject* screen, L* handler, GameObject* modePanel, MenuRefs& refs) {
  GameObject* panel = AddPanel(screen, "MissionPanel", Stretch());
  panel->AddComponent<engine::UiFade>();
  panel->SetActive(false);
  AddTitle(panel, "Title", InBannerFreeArea({0, 120}, {1000, 110}), "MISSIONS", 72);
  GameObject* viewport = AddPanel(panel, "Viewport", UiBox{{0.5f, 0}, {0, kStripY}, {1620, kButtonHeight + 40}});
  GameObject* strip = AddPanel(viewport, "Strip", UiBox{{0.5f, 0.5f}, {0, 0}, {kStripWidth, kButtonHeight}});
  handler->missionPannel = strip->GetComponent<engine::RectTransform>();
  for (int mission = 1; mission <= kMissionButtons; ++mission) AddMissionButton(strip, mission, handler, refs);
  AddArrows(panel, handler);

  engine::Button* back = AddPlainButton(panel, "Back", MenuScreenBack(), "BACK");
  AddClick(back, refs);
  auto* change = back->gameObject()->AddComponent<LevelSelectionPanelSwitch>();
  change->show.emplace_back(modePanel);
  change->hide.emplace_back(panel);
  back->onClick.AddBinding(change, "Switch");
  return panel;
}

}  // namespace scenes
