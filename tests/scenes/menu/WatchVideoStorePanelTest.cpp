// The watch-video store as the menu builds it: each offer's button plays a
// rewarded video on the simulated networks, and only a video watched to its
// end counts; closing it early pays nothing.
#include <gtest/gtest.h>

#include <string>

#include "ads/AdTriggersFixture.h"
#include "frontend/CoinsText.h"
#include "frontend/RewardController.h"
#include "frontend/WatchVideoStore.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObjects.h"
#include "scenes/SceneCatalog.h"
#include "scenes/menu/MenuRefs.h"
#include "scenes/menu/WatchVideoStorePanel.h"
#include "state/GameConstants.h"

namespace menu_test {
namespace {

using ads_test::PlayerAction;
using engine::PlayerPrefs::GetInt;

class WatchVideoStorePanelTest : public ads_test::AdTriggersTest {
 public:
  WatchVideoStorePanelTest() {
    scenes::BindGameTypes();
    refs.canvas = engine::CreateUiObject("Canvas");
    scenes::BuildWatchVideoStore(refs.canvas, refs);
  }

  static engine::GameObject* At(const std::string& path) {
    engine::GameObject* object = engine::FindByPath("/Canvas/WatchVideoStorePanel/Box/" + path);
    EXPECT_NE(object, nullptr) << path;
    return object;
  }
  static std::string TextAt(const std::string& path) { return At(path)->GetComponent<engine::Text>()->text; }
  static void Press(int offer) {
    ASSERT_TRUE(At("Offers/Offer" + std::to_string(offer) + "/Watch")->GetComponent<engine::Button>()->Click());
  }
  void Open() { refs.watchVideoStorePanel->SetActive(true); }
  // Presses the offer, lets the video open and the player act on it.
  void PlayVideo(int offer, PlayerAction action) {
    Press(offer);
    ASSERT_NE(ads_test::Sim().Showing(), "none") << "offer " << offer;
    Frames(2);
    Act(action);
    Seconds(0.5);
  }

  scenes::MenuRefs refs;
};

TEST_F(WatchVideoStorePanelTest, TheStoreExistsFromTheStartWithItsPanelHidden) {
  ASSERT_NE(refs.watchVideoStore, nullptr);
  EXPECT_EQ(WatchVideoStore::_instance.get(), refs.watchVideoStore) << "created with the scene, not when shown";
  EXPECT_FALSE(refs.watchVideoStorePanel->activeSelf());
  EXPECT_EQ(refs.coinsBar.get(), refs.watchVideoStore->CoinsBar.get());
  EXPECT_NE(refs.coinsBar->GetComponentInChildren<CoinsText>(true), nullptr);
  EXPECT_EQ(refs.offerButtons.size(), 7u);
  EXPECT_EQ(refs.watchVideoStore->unlockEverything.size(), 2u);
}

TEST_F(WatchVideoStorePanelTest, AVideoClosedEarlyPaysNothingAndAWatchedOneCounts) {
  BootFront();
  Open();
  PlayVideo(2, PlayerAction::Close);
  EXPECT_EQ(GetInt("WatchVideo2"), 0);
  EXPECT_EQ(TextAt("Offers/Offer2/Progress"), "0/2");

  PlayVideo(2, PlayerAction::Watch);
  EXPECT_EQ(GetInt("WatchVideo2"), 1);
  EXPECT_EQ(TextAt("Offers/Offer2/Progress"), "1/2");
  EXPECT_EQ(GetInt("Total_Coins"), 0);

  PlayVideo(2, PlayerAction::Watch);
  EXPECT_EQ(GetInt("Total_Coins"), 2000);
  EXPECT_EQ(TextAt("Offers/Offer2/Progress"), "0/2");
  Seconds(0.5);
  EXPECT_EQ(TextAt("CoinsBar/Coins"), "2000") << "the coin bar counted up to the new balance";
}

// Every offer's reward counts for that offer only.
TEST_F(WatchVideoStorePanelTest, EachOfferButtonCountsForItsOwnOffer) {
  Open();
  const struct {
    int offer;
    const char* key;
    int stored;  // after one video
    int coins;
  } offers[] = {{1, "WatchVideo1", 0, 500}, {2, "WatchVideo2", 1, 500}, {3, "WatchVideo3", 1, 500},
                {4, "WatchVideo4", 1, 500}, {5, "WatchVideo5", 1, 500}, {10, "WatchVideo10", 1, 500}};
  for (const auto& offer : offers) {
    Press(offer.offer);  // no ad front yet: only the reward handlers are registered
    RewardController::getRewardNow();
    EXPECT_EQ(GameConstants::watchVideoAdCount, offer.offer);
    EXPECT_EQ(GetInt(offer.key, -1), offer.stored) << offer.key;
    EXPECT_EQ(GetInt("Total_Coins"), offer.coins) << offer.key;
  }
}

}  // namespace
}  // namespace menu_test
