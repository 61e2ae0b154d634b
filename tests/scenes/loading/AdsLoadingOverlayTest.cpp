/*
 * Checks the loading overlay that belongs to the ads manager, from its building to the end of one
 * run. The manager is created first and the overlay is built onto it, hidden. A scene load must
 * leave it in place, and activating it starts its bar, which hides the overlay and reports one
 * load when it is full.
 */
#include <gtest/gtest.h>

#include "ads/AdmobAdsManager.h"
#include "ads/LoadingAds.h"
#include "loading/bars/LoadingProgress.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/PlayerPrefs.h"
#include "scenes/ClassWideState.h"
#include "scenes/loading/AdsLoadingOverlay.h"

namespace {

class AdsLoadingOverlayTest : public ::testing::Test {
 protected:
  AdsLoadingOverlayTest() {
    scenes::ResetClassWideState();
    engine::PlayerPrefs::Use(&store);
    manager = AdmobAdsManager::CreatePersistent();
  }
  ~AdsLoadingOverlayTest() override {
    // The objects go first, while the store and the class-wide state they may use still stand. The
    // store is unhooked last, before it dies with the fixture.
    engine.DestroyAllObjects();
    scenes::ResetClassWideState();
    engine::PlayerPrefs::Use(nullptr);
  }
  engine::Engine engine;
  engine::MemoryPrefStore store;
  AdmobAdsManager* manager = nullptr;
};

TEST_F(AdsLoadingOverlayTest, TheOverlayIsKeptHiddenWithTheManagerAndRunsItsBarWhenShown) {
  engine::GameObject* overlay = scenes::BuildAdsLoadingOverlay(*manager);
  EXPECT_EQ(manager->Loading.get(), overlay);
  EXPECT_FALSE(overlay->activeSelf());
  auto* ads = overlay->GetComponent<LoadingAds>();
  ASSERT_NE(ads, nullptr);
  auto* bar = overlay->GetComponent<LoadingProgress>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(ads->handler.get(), manager);
  EXPECT_EQ(ads->progress.get(), bar);

  int loads = 0;
  LoadingProgress::LoadGamePlay.push_back([&](bool) { ++loads; });
  engine.scenes().Register("Menu", [] {});
  engine.scenes().LoadScene("Menu");
  engine.Frame();
  EXPECT_EQ(manager->Loading.get(), overlay) << "kept across a scene load";
  // Must be set before the overlay is activated, as the rate is already expected right after
  // SetActive.
  ads->isAdLoaded = true;  // the trigger then fills at 65 per second
  overlay->SetActive(true);
  EXPECT_EQ(bar->multiplaxer, 65);
  // A hundred at 65 per second takes about 1.54 s, so the bar ends within the second loop and not
  // in this one.
  for (int frame = 0; frame < 60 && overlay->activeSelf(); ++frame) engine.Frame();
  EXPECT_TRUE(overlay->activeSelf()) << "still filling after a second";
  for (int frame = 0; frame < 60 && overlay->activeSelf(); ++frame) engine.Frame();
  EXPECT_FALSE(overlay->activeSelf());
  EXPECT_EQ(loads, 1);
}

}  // namespace
