// Every screen of every scene with all three banners on screen, laid over it
// by the ad overlay as the window installs it: each button of the screen must
// take a press at its centre, and each text must sit clear of every banner.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../app/QuietAppOptions.h"
#include "app/GameApp.h"
#include "app/TempDirectory.h"
#include "platform/ads/AdSimulation.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/overlay/AdBannerLayout.h"
#include "platform/ads/overlay/AdBannerStrips.h"
#include "platform/ads/overlay/AdOverlay.h"
#include "platform/engine/CallbackGuard.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObjects.h"
#include "platform/web/WebService.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "scenes/loading/AdsLoadingOverlay.h"
#include "scenes/loading/LoadScreenScenes.h"
#include "scenes/loading/SplashScene.h"
#include "scenes/menu/MainMenuScene.h"
#include "scenes/menu/MainPanelPromo.h"
#include "support/TestImages.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::ads::AdPosition;
using engine::ads::AdSize;

std::string PathOf(const GameObject* object) { return "/" + engine::ObjectPath(object); }

bool Overlap(const Rect& a, const Rect& b) {
  return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

template <typename T>
void CollectShown(GameObject* object, std::vector<T*>& found) {
  if (!object->activeInHierarchy()) return;
  if (auto* widget = object->GetComponent<T>()) found.push_back(widget);
  for (GameObject* child : object->children()) CollectShown(child, found);
}

struct Screen {
  const char* name;
  const char* scene;                 // loaded first unless already active; nullptr: none
  const char* root;                  // the screen's object: its buttons and texts are checked
  std::vector<const char*> open;     // activated, in order, to open the screen
  std::vector<const char*> close{};  // deactivated after: what the screen hides
};

// The slots of the ads manager: small banners at the top corners, the medium
// rectangle at the bottom left.
const std::vector<std::pair<AdPosition, AdSize>> kBannerSlots = {
    {AdPosition::TopLeft, AdSize::Banner()},
    {AdPosition::TopRight, AdSize::Banner()},
    {AdPosition::BottomLeft, AdSize::MediumRectangle()},
};

class BannerClearanceTest : public ::testing::Test {
 protected:
  BannerClearanceTest() {
    FillPromotionSlots();
    game.Boot("");
    engine::ads::AdSimulation::Instance().SetLatency(0);
    overlay = engine::ads::AdOverlay::Install();
    for (const auto& [position, size] : kBannerSlots) {
      views.push_back(std::make_unique<engine::ads::BannerView>("clearance", size, position));
      views.back()->LoadAd(engine::ads::AdRequest::Default());
    }
  }

  // Every slot of the menu's promotion strip with a banner, so that each
  // slot's button takes part.
  static void FillPromotionSlots() {
    std::string slots = "promo.slots = [";
    for (int slot = 1; slot <= scenes::kPromoStripSlots; ++slot) {
      const std::string image = "http://promo.test/" + std::to_string(slot) + ".png";
      engine::WebService::SetSimulatedResponse(image, 200, testimages::Png(4, 2));
      slots += std::string(slot > 1 ? ", " : "") + "{name = \"" + std::to_string(slot) + "\", image_url = \"" + image +
               "\"}";
    }
    engine::Settings::Instance().LoadText(slots + "]", "clearance");
  }

  void Open(const Screen& screen) {
    auto& scenes = game.engine().scenes();
    if (screen.scene && scenes.GetActiveScene().name != screen.scene) {
      scenes.LoadScene(screen.scene);
      Frames(3);
    }
    for (const char* path : screen.open) SetActive(screen, path, true);
    for (const char* path : screen.close) SetActive(screen, path, false);
    Frames(2);
    // The game's own views come and go with its screens; these stay.
    EXPECT_GE(overlay->banners().strips().size(), kBannerSlots.size()) << screen.name << ": a banner is missing";
  }

  static void SetActive(const Screen& screen, const char* path, bool active) {
    GameObject* object = engine::FindByPath(path);
    ASSERT_NE(object, nullptr) << screen.name << ": nothing at " << path;
    object->SetActive(active);
  }

  // What covers the screen's widgets, one line each; empty when nothing does.
  std::string Faults(const Screen& screen) {
    GameObject* root = engine::FindByPath(screen.root);
    if (!root || !root->activeInHierarchy()) return std::string(screen.root) + " is not on screen\n";
    std::ostringstream faults;
    std::vector<engine::Button*> buttons;
    CollectShown(root, buttons);
    for (engine::Button* button : buttons) {
      if (!button->NotClickableReason().empty()) continue;
      const engine::Vector2 centre = engine::CanvasRectOf(button->gameObject()).center();
      engine::Button* hit = engine::HitTestPointer(centre).button;
      if (hit != button)
        faults << "button " << PathOf(button->gameObject()) << " pressed at its centre reaches "
               << (hit ? PathOf(hit->gameObject()) : "nothing") << "\n";
    }
    std::vector<engine::Slider*> sliders;
    CollectShown(root, sliders);
    for (engine::Slider* slider : sliders) {
      if (!slider->enabled() || !slider->draggable) continue;
      const engine::Vector2 centre = engine::CanvasRectOf(slider->gameObject()).center();
      const engine::PointerTarget hit = engine::HitTestPointer(centre);
      if (hit.slider != slider)
        faults << "slider " << PathOf(slider->gameObject()) << " pressed at its centre reaches "
               << (hit.button   ? PathOf(hit.button->gameObject())
                   : hit.slider ? PathOf(hit.slider->gameObject())
                                : std::string("nothing"))
               << "\n";
    }
    std::vector<engine::Text*> texts;
    CollectShown(root, texts);
    for (engine::Text* text : texts)
      for (const auto& [position, size] : kBannerSlots)
        if (Overlap(engine::CanvasRectOf(text->gameObject()), engine::ads::BannerRect(position, size)))
          faults << "text " << PathOf(text->gameObject()) << " (\"" << text->text << "\") is under the "
                 << engine::ads::BannerLabel(size) << " banner\n";
    return faults.str();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) game.engine().Frame();
  }

  app::TempDirectory dir{"crust-banner-clearance"};
  app::GameApp game{app::QuietAppOptions(dir.path())};
  engine::ads::AdOverlay* overlay = nullptr;
  std::vector<std::unique_ptr<engine::ads::BannerView>> views;
};

constexpr const char* kMenu = scenes::kMainMenuScene;
constexpr const char* kLevel = scenes::kGamePlayScene;
constexpr const char* kModes = "/Canvas/LevelSelection/ModePanel";
constexpr const char* kMissions = "/Canvas/LevelSelection/MissionPanel";
constexpr const char* kTests = "/Canvas/LevelSelection/DrivingTestPanel";
constexpr const char* kGamePad = "/Canvas/BikeControlBtns/gpButtons";
constexpr const char* kSliderPad = "/Canvas/BikeControlBtns/rccButtons";
constexpr const char* kPromoStrip = "/Canvas/MainPanel/PromoStrip";

// The promotion slots took part in the check: each had its banner and could
// be pressed.
void ExpectEverySlotPressable() {
  for (int slot = 1; slot <= scenes::kPromoStripSlots; ++slot) {
    GameObject* object = engine::FindByPath(std::string(kPromoStrip) + "/PromoSlot" + std::to_string(slot));
    ASSERT_NE(object, nullptr) << "promotion slot " << slot;
    EXPECT_EQ(object->GetComponent<engine::Button>()->NotClickableReason(), "") << "promotion slot " << slot;
  }
}

const Screen kScreens[] = {
    {"splash", scenes::kSplashScene, "/Canvas", {}},
    {"ad loading", nullptr, "/Loading", {"/Loading"}},
    {"menu: main panel", kMenu, "/Canvas/MainPanel", {}, {"/Loading"}},
    {"menu: top bar", kMenu, "/Canvas/Header", {}},
    {"menu: settings", kMenu, "/Canvas/SettingsPanel", {"/Canvas/SettingsPanel"}},
    {"menu: quit", kMenu, "/Canvas/QuitPanel", {"/Canvas/QuitPanel"}, {"/Canvas/SettingsPanel"}},
    {"menu: modes", kMenu, kModes, {"/Canvas/LevelSelection", kModes}, {"/Canvas/QuitPanel", kMissions, kTests}},
    {"menu: missions", kMenu, kMissions, {kMissions}, {kModes, kTests}},
    {"menu: driving tests", kMenu, kTests, {kTests}, {kModes, kMissions}},
    {"menu: level loading", kMenu, "/Canvas/LevelSelection/LoadingPanel", {"/Canvas/LevelSelection/LoadingPanel"}},
    {"menu: garage", kMenu, "/Canvas/Garage", {"/Canvas/Garage"}, {"/Canvas/LevelSelection"}},
    {"menu: garage purchase", kMenu, "/Canvas/Garage/PurchasePanel", {"/Canvas/Garage/PurchasePanel"}},
    {"menu: coin store", kMenu, "/Canvas/StorePanel", {"/Canvas/StorePanel"}, {"/Canvas/Garage"}},
    {"menu: watch-video store",
     kMenu,
     "/Canvas/WatchVideoStorePanel",
     {"/Canvas/WatchVideoStorePanel"},
     {"/Canvas/StorePanel"}},
    {"menu: not enough coins", kMenu, "/Canvas/Toast", {"/Canvas/Toast"}, {"/Canvas/WatchVideoStorePanel"}},
    {"menu: promotion slots", kMenu, kPromoStrip, {"/Canvas/MainPanel"}, {"/Canvas/Toast"}},
    {"menu: incentive rating", kMenu, "/Canvas/MainPanel/IncentiveRating", {"/Canvas/MainPanel/IncentiveRating"}},
    {"gameplay: HUD",
     kLevel,
     "/Canvas",
     {"/Canvas/BikeControlBtns", "/Canvas/TimerPanel", "/Canvas/CityMap", "/Canvas/ParkingGauge", kGamePad},
     {kSliderPad}},
    {"gameplay: slider steering", kLevel, kSliderPad, {kSliderPad}, {kGamePad}},
    {"gameplay: conversation",
     kLevel,
     "/Canvas/ConversationPanelWindow",
     {"/Canvas/ConversationPanelWindow", "/Canvas/ConversationPanelWindow/ConversationDialogbox"}},
    {"gameplay: first order", kLevel, "/Canvas/StartObjectiveScreen", {"/Canvas/StartObjectiveScreen"}},
    {"gameplay: objective", kLevel, "/Canvas/ObjectiveScreen", {"/Canvas/ObjectiveScreen"}},
    {"gameplay: pause", kLevel, "/Canvas/PauseScreen", {"/Canvas/PauseScreen"}},
    {"gameplay: level complete", kLevel, "/Canvas/LevelCompleteScreen", {"/Canvas/LevelCompleteScreen"}},
    {"gameplay: level failed", kLevel, "/Canvas/LevelFailedScreen", {"/Canvas/LevelFailedScreen"}},
    {"gameplay: rate", kLevel, "/Canvas/RateScreen", {"/Canvas/RateScreen"}},
    {"gameplay: free ride ad loading", kLevel, "/Canvas/AdLoadingPanel", {"/Canvas/AdLoadingPanel"}},
    {"loading: load screen", scenes::kLoadScreenScene, "/Canvas", {}},
    {"loading: press to continue", scenes::kPressToContinueScene, "/Canvas", {}},
};

TEST_F(BannerClearanceTest, NoBannerCoversAButtonOrATextOfAnyScreen) {
  Frames(2);
  ASSERT_EQ(overlay->banners().strips().size(), kBannerSlots.size()) << "every banner slot on screen";
  for (const Screen& screen : kScreens) {
    Open(screen);
    const std::string faults = Faults(screen);
    if (!faults.empty()) ADD_FAILURE() << "on the screen \"" << screen.name << "\":\n" << faults;
    if (std::string(screen.root) == kPromoStrip) ExpectEverySlotPressable();
  }
}

}  // namespace
