// An engine with the ad overlay installed, the pointer router that turns taps
// into presses, loads answered on the next frame, and a game button under
// everything that counts the presses that reach it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "../AdsTestSupport.h"
#include "platform/ads/overlay/AdCard.h"
#include "platform/ads/overlay/AdOverlay.h"
#include "platform/engine/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObjects.h"

namespace overlay_test {

class OverlayFixture : public adsdk_test::AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    simulation().SetLatency(0);
    overlay = engine::ads::AdOverlay::Install();
    BuildGameButton();
  }

  engine::ads::AdCard& card() { return overlay->card(); }
  engine::GameObject* Find(const std::string& path) { return engine::FindByPath(path); }
  engine::Rect RectOf(const std::string& path) { return engine::CanvasRectOf(Find(path)); }
  std::string TextOf(const std::string& path) {
    auto* object = Find(path);
    auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "<no text at " + path + ">";
  }
  bool Active(const std::string& path) {
    auto* object = Find(path);
    return object && object->activeInHierarchy();
  }

  // A tap at a canvas point (the screen is the canvas's size): the finger
  // goes down in the next frame, where the router presses what is under it.
  void Tap(engine::Vector2 point) {
    engine::Input::PostTap(point);
    engine.Frame();
    engine.Frame();
  }
  void TapCentreOf(const std::string& path) { Tap(RectOf(path).center()); }
  void Seconds(double seconds) { Frames(static_cast<int>(seconds / engine.frameSeconds() + 0.5)); }
  void SetCountdown(double seconds) { engine::Settings::Instance().Set(engine::ads::kRewardCountdownSetting, seconds); }

  engine::PointerRouter router{engine};
  engine::ads::AdOverlay* overlay = nullptr;
  int gamePresses = 0;

 private:
  // A whole-screen button on a canvas as high as the game's own overlays go.
  void BuildGameButton() {
    auto* root = engine::CreateUiObject("Game");
    root->AddComponent<engine::Canvas>()->sortingOrder = 100;
    auto* button = engine::CreateUiObject("Everywhere", root);
    auto* rect = button->GetComponent<engine::RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    button->AddComponent<engine::Button>()->onClick.AddListener([this] { ++gamePresses; });
  }
};

}  // namespace overlay_test
