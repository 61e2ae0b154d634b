#include "scenes/gameplay/HudPanels.h"

#include <string>

#include "frontend/CoinsText1.h"
#include "loading/Blackout.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "scenes/gameplay/HudWidgets.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;

const Color kPanel{0.1f, 0.1f, 0.12f, 0.75f};
const Color kGauge{0.2f, 0.85f, 0.3f, 0.9f};
const Color kBlack{0, 0, 0, 1};

// A panel with its balance text first, as the pop-ups expect; the balance
// re-reads saved progress each time the pop-up shows the panel again.
GameObject* BalancePanel(GameObject* canvas, const std::string& name, float fromTop, CoinsText1::Currency currency) {
  GameObject* panel = AddImage(canvas, name, UiBox{{0, 1}, {180, -fromTop}, {300, 80}}, kPanel)->gameObject();
  engine::Text* balance = AddLabel(panel, "Balance", UiBox{{0.5f, 0.5f}, {0, 0}, {280, 70}}, "0", 44);
  balance->gameObject()->AddComponent<CoinsText1>()->current = currency;
  return panel;
}

GameObject* FlashLabel(GameObject* panel, const std::string& name, float y) {
  GameObject* label = AddLabel(panel, name, UiBox{{1, 0.5f}, {110, y}, {200, 70}}, "", 44)->gameObject();
  label->SetActive(false);
  return label;
}

GameObject* LicencePicture(GameObject* holder, const std::string& name, const std::string& caption, Color color) {
  GameObject* picture = AddImage(holder, name, UiBox{{0.5f, 0.5f}, {0, 0}, {900, 560}}, color)->gameObject();
  AddLabel(picture, "Title", UiBox{{0.5f, 0.5f}, {0, 0}, {860, 200}}, caption, 64);
  picture->SetActive(false);
  return picture;
}

}  // namespace

void BuildTimerPanel(GameObject* canvas, HudObjects& hud) {
  hud.timerPanel =
      AddImage(canvas, "TimerPanel", UiBox{{0.5f, 1}, {0, -kBelowTopBanners}, {260, 90}}, kPanel)->gameObject();
  hud.timeText = AddLabel(hud.timerPanel, "TimeText", UiBox{{0.5f, 0.5f}, {0, 0}, {240, 80}}, "0", 56);
  hud.timerPanel->SetActive(false);  // a timed level shows it when the countdown starts
}

void BuildRewardPanels(GameObject* canvas, HudObjects& hud) {
  hud.coins = BalancePanel(canvas, "Coins", kBelowTopBanners, CoinsText1::Currency::Coins);
  FlashLabel(hud.coins, "CoinGain", 0);
  hud.xp = BalancePanel(canvas, "XP", kBelowTopBanners + 100, CoinsText1::Currency::XP);
  FlashLabel(hud.xp, "XpGain", 0);
  FlashLabel(hud.xp, "XpLoss", 0);
}

void BuildCityMap(GameObject* canvas, HudObjects& hud) {
  hud.citymap =
      AddImage(canvas, "CityMap", UiBox{{1, 1}, {-190, -kBelowTopBanners - 130}, {340, 340}}, kPanel)->gameObject();
  // The map camera's picture of the town.
  AddPanel(hud.citymap, "MapView", UiBox{{0.5f, 0.5f}, {0, 0}, {320, 320}})->AddComponent<engine::RawImage>();
  hud.citymap->SetActive(false);  // shown when the driving starts
}

void BuildParkingGauge(GameObject* canvas, HudObjects& hud) {
  hud.parkingImg = AddImage(canvas, "ParkingGauge", UiBox{{0.5f, 0.5f}, {0, 160}, {180, 180}}, kGauge);
  hud.parkingImg->type = engine::Image::Type::Filled;
  hud.parkingImg->fillMethod = engine::Image::FillMethod::Radial360;
  hud.parkingImg->SetFillAmount(0);
  hud.parkingImg->gameObject()->SetActive(false);
}

void BuildLicencePictures(GameObject* canvas, HudObjects& hud) {
  GameObject* holder = AddPanel(canvas, "Licences", Stretch());
  hud.beginnerDrivingLicense = LicencePicture(holder, "BeginnerLicense", "BEGINNER LICENCE", {0.2f, 0.6f, 0.9f, 1});
  hud.advanceDrivingLicense = LicencePicture(holder, "AdvanceLicense", "ADVANCE LICENCE", {0.9f, 0.6f, 0.2f, 1});
  hud.proDrivingLicense = LicencePicture(holder, "ProLicense", "PRO LICENCE", {0.8f, 0.2f, 0.3f, 1});
}

void BuildBlackout(GameObject* canvas, HudObjects& hud) {
  hud.blackoutImg = AddImage(canvas, "Blackout", Stretch(), kBlack)->gameObject();
  hud.blackoutImg->AddComponent<Blackout>();  // each showing fades out and hides itself
  hud.blackoutImg->SetActive(false);
}

}  // namespace scenes
