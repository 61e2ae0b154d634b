/*
 * Builds the informational pieces of the driving HUD and leaves pointers to them in the shared
 * HudObjects, from which LevelWiring.cpp hands them to the gameplay scripts. Helpers make the
 * repeated shapes: a balance panel, a flash label and a licence picture. Child positions are part
 * of the contract with the pop-ups, so the order of the Add calls matters. The timer, map, gauge,
 * pictures and blackout start inactive, while the coin and XP panels stay active with only their
 * flash labels hidden.
 */
#include "scenes/gameplay/HudPanels.h"

#include <string>

#include "frontend/CoinsText1.h"
#include "loading/Blackout.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "scenes/ArtPalette.h"
#include "scenes/gameplay/CountdownClock.h"
#include "scenes/gameplay/HudWidgets.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;

const Color kBlack{0, 0, 0, 1};

// A panel with its balance text first, as the pop-ups expect; the balance
// re-reads saved progress each time the pop-up shows the panel again. Its
// icon comes last, after the pop-up labels.
GameObject* BalancePanel(GameObject* canvas, const std::string& name, float fromTop, CoinsText1::Currency currency) {
  // Anchored to the canvas's top left corner, so fromTop is a positive distance down to the
  // panel's centre. Centred 180 units in and 300 wide, the panel runs from 30 to 330.
  GameObject* panel =
      AddPanelBox(canvas, name, UiBox{{0, 1}, {180, -fromTop}, {300, 80}}, palette::kPanel)->gameObject();
  engine::Text* balance = AddLabel(panel, "Balance", UiBox{{0.5f, 0.5f}, {32, 0}, {216, 70}}, "0", 44);
  balance->gameObject()->AddComponent<CoinsText1>()->current = currency;
  return panel;
}

void AddBalanceIcon(GameObject* panel, engine::IconShape shape, Color color) {
  AddIcon(panel, "Icon", UiBox{{0, 0.5f}, {48, 0}, {56, 56}}, shape, color);
}

// A pop-up beside its panel, on a pill of its own so it reads over the street.
GameObject* FlashLabel(GameObject* panel, const std::string& name, Color color) {
  // The pill's centre lies 104 units beyond the panel's right edge and it is 176 wide, so it
  // starts 16 units clear of the panel. The radius of 32 is half its height, which rounds the ends
  // fully.
  engine::Image* pill = AddPanelBox(panel, name, UiBox{{1, 0.5f}, {104, 0}, {176, 64}}, palette::kPanel);
  pill->cornerRadius = 32;
  GameObject* label = pill->gameObject();
  // The text shares the pill's object instead of being a child, so one SetActive switches both and
  // the pop-up's child index leads straight to the text.
  engine::Text* text = label->AddComponent<engine::Text>();
  text->fontSize = 40;
  text->color = color;
  text->alignment = engine::TextAnchor::MiddleCenter;
  label->SetActive(false);
  return label;
}

GameObject* LicencePicture(GameObject* holder, const std::string& name, const std::string& caption, Color color) {
  GameObject* picture = AddPanelBox(holder, name, UiBox{{0.5f, 0.5f}, {0, 0}, {900, 560}}, color)->gameObject();
  AddIcon(picture, "Star", UiBox{{0.5f, 0.5f}, {0, 150}, {160, 160}}, engine::IconShape::Star, palette::kCoin);
  AddTitle(picture, "Title", UiBox{{0.5f, 0.5f}, {0, -40}, {860, 200}}, caption, 64);
  picture->SetActive(false);
  return picture;
}

}  // namespace

void BuildTimerPanel(GameObject* canvas, HudObjects& hud) {
  hud.timerPanel =
      AddPanelBox(canvas, "TimerPanel", UiBox{{0.5f, 1}, {0, -kBelowTopBanners}, {260, 90}}, palette::kPanel)
          ->gameObject();
  // WireGameController gives this label to TimerScript and CountdownClock gets it below, so it is
  // the link between the two. Hiding it by alpha keeps the object itself active.
  hud.timeText = AddLabel(hud.timerPanel, "TimeText", UiBox{{0.5f, 0.5f}, {28, 0}, {184, 80}}, "0", 56);
  hud.timeText->color.a = 0;  // the seconds the timer keeps; the clock below shows them
  auto* clock = hud.timerPanel->AddComponent<CountdownClock>();
  clock->seconds = hud.timeText;
  clock->clock = AddLabel(hud.timerPanel, "Clock", UiBox{{0.5f, 0.5f}, {28, 0}, {184, 80}}, "0:00", 56);
  clock->clock->face = engine::FontFace::Display;
  clock->normal = palette::kText;
  clock->warning = palette::kDanger;
  AddIcon(hud.timerPanel, "Icon", UiBox{{0, 0.5f}, {48, 0}, {56, 56}}, engine::IconShape::Clock, palette::kPanelLight);
  hud.timerPanel->SetActive(false);  // a timed level shows it when the countdown starts
}

void BuildRewardPanels(GameObject* canvas, HudObjects& hud) {
  hud.coins = BalancePanel(canvas, "Coins", kBelowTopBanners, CoinsText1::Currency::Coins);
  FlashLabel(hud.coins, "CoinGain", palette::kCoin);
  AddBalanceIcon(hud.coins, engine::IconShape::Coin, palette::kCoin);
  // A hundred units below the coins: both panels are 80 high, so 20 stay free between them. The
  // gain label goes in before the loss label to land on child indexes 1 and 2.
  hud.xp = BalancePanel(canvas, "XP", kBelowTopBanners + 100, CoinsText1::Currency::XP);
  FlashLabel(hud.xp, "XpGain", palette::kXp);
  FlashLabel(hud.xp, "XpLoss", palette::kDanger);
  AddBalanceIcon(hud.xp, engine::IconShape::Star, palette::kXp);
}

void BuildCityMap(GameObject* canvas, HudObjects& hud) {
  hud.citymap =
      AddPanelBox(canvas, "CityMap", UiBox{{1, 1}, {-190, -kBelowTopBanners - 130}, {340, 340}}, palette::kPanel)
          ->gameObject();
  // The map camera's picture of the town.
  AddPanel(hud.citymap, "MapView", UiBox{{0.5f, 0.5f}, {0, 0}, {320, 320}})->AddComponent<engine::RawImage>();
  hud.citymap->SetActive(false);  // shown when the driving starts
}

void BuildParkingGauge(GameObject* canvas, HudObjects& hud) {
  // A ring that fills over its track around a "P", labelled underneath.
  hud.parkingImg = AddImage(canvas, "ParkingGauge", UiBox{{0.5f, 0.5f}, {0, 160}, {180, 180}}, palette::kGuide);
  hud.parkingImg->type = engine::Image::Type::Filled;
  hud.parkingImg->fillMethod = engine::Image::FillMethod::Radial360;
  hud.parkingImg->ringWidth = 22;
  hud.parkingImg->edgeColor = palette::WithAlpha(palette::kPanel, 0.8f);
  hud.parkingImg->SetFillAmount(0);
  GameObject* gauge = hud.parkingImg->gameObject();
  // The face is 132 wide, just under the 136 left when two ring widths of 22 come off the 180-unit
  // gauge.
  engine::Image* disc = AddImage(gauge, "Face", UiBox{{0.5f, 0.5f}, {0, 0}, {132, 132}}, palette::kPanel);
  disc->cornerRadius = 66;
  AddTitle(gauge, "Letter", UiBox{{0.5f, 0.5f}, {0, 2}, {132, 132}}, "P", 80);
  engine::Image* tag = AddPanelBox(gauge, "Label", UiBox{{0.5f, 0}, {0, -40}, {232, 56}}, palette::kPanel);
  tag->cornerRadius = 28;
  AddLabel(tag->gameObject(), "Text", UiBox{{0.5f, 0.5f}, {0, 0}, {232, 56}}, "PARKING", 28);
  gauge->SetActive(false);
}

void BuildLicencePictures(GameObject* canvas, HudObjects& hud) {
  GameObject* holder = AddPanel(canvas, "Licences", Stretch());
  // The pictures share one centre and size, so two shown together would overlap completely. The
  // holder stays active and each picture is switched by itself.
  hud.beginnerDrivingLicense = LicencePicture(holder, "BeginnerLicense", "BEGINNER LICENCE", {0.2f, 0.6f, 0.9f, 1});
  hud.advanceDrivingLicense = LicencePicture(holder, "AdvanceLicense", "ADVANCE LICENCE", {0.9f, 0.6f, 0.2f, 1});
  hud.proDrivingLicense = LicencePicture(holder, "ProLicense", "PRO LICENCE", {0.8f, 0.2f, 0.3f, 1});
}

void BuildBlackout(GameObject* canvas, HudObjects& hud) {
  // AddTriggerRules later looks up the Image on this very object, so the image has to stay on it
  // and not move to a child.
  hud.blackoutImg = AddImage(canvas, "Blackout", Stretch(), kBlack)->gameObject();
  hud.blackoutImg->AddComponent<Blackout>();  // each showing fades out and hides itself
  hud.blackoutImg->SetActive(false);
}

}  // namespace scenes
