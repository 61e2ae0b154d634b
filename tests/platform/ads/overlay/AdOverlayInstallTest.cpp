/*
 * Checks that an engine has one ad overlay, which outlives scene loads and goes on showing ads
 * after them.
 */
#include <gtest/gtest.h>

#include "OverlayFixture.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/engine/SceneManager.h"

using namespace engine::ads;
using overlay_test::OverlayFixture;

namespace {

class AdOverlayInstallTest : public OverlayFixture {};

TEST_F(AdOverlayInstallTest, OneOverlayPerEngineKeptAcrossSceneLoads) {
  EXPECT_EQ(AdOverlay::Install(), overlay);
  // The new scene makes an object of its own, so finding it proves that the load took place before
  // the overlay is looked for.
  engine.scenes().Register("Next", [] { engine::GameObject::Create("InNext"); });
  engine.scenes().LoadScene("Next");
  Frames(2);
  ASSERT_NE(Find("/InNext"), nullptr);
  EXPECT_EQ(Find("/Game"), nullptr) << "the scene's own objects went";
  ASSERT_NE(Find("/AdOverlay"), nullptr);
  EXPECT_EQ(Find("/AdOverlay")->GetComponent<engine::Canvas>()->sortingOrder, AdOverlay::kSortingOrder);

  // Still drawing what is on screen after the load.
  InterstitialAd ad("interstitial");
  ad.LoadAd(AdRequest::Default());
  Frames(2);
  ad.Show();
  Frames(1);
  EXPECT_TRUE(card().visible());
}

TEST_F(AdOverlayInstallTest, AnotherEngineHasNoneUntilItInstallsItsOwn) {
  // Lookups and Install now act on this engine, so the fixture's overlay is not found here.
  engine::Engine other;
  EXPECT_EQ(Find("/AdOverlay"), nullptr);
  AdOverlay* own = AdOverlay::Install();
  EXPECT_NE(own, overlay);
  EXPECT_NE(Find("/AdOverlay"), nullptr);
}

}  // namespace
