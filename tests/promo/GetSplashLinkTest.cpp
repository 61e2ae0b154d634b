#include <gtest/gtest.h>

#include <string>

#include "platform/prefs/PlayerPrefs.h"
#include "promo/GetSplashLink.h"

namespace {

class GetSplashLinkStoreTest : public ::testing::Test {
 protected:
  GetSplashLinkStoreTest() { engine::PlayerPrefs::Use(nullptr); }
  ~GetSplashLinkStoreTest() override { engine::PlayerPrefs::Use(nullptr); }
};

TEST_F(GetSplashLinkStoreTest, StoresEveryKeyOfAFullFeed) {
  promo::FeedDictionary feed{{"CanshowCustomPopup", "YES"}};
  for (int i = 1; i <= 7; ++i) {
    feed["Game" + std::to_string(i) + "Url"] = "game" + std::to_string(i);
    feed["Image" + std::to_string(i) + "Url"] = "image" + std::to_string(i);
  }
  GetSplashLink::StoreFeed(feed);
  EXPECT_EQ(engine::PlayerPrefs::GetString("CanshowCustomPopup"), "YES");
  EXPECT_EQ(engine::PlayerPrefs::GetString("Game7Url"), "game7");
  EXPECT_EQ(engine::PlayerPrefs::GetString("Image7Url"), "image7");
}

TEST_F(GetSplashLinkStoreTest, StopsAtTheFirstMissingKeyInItsOrder) {
  engine::PlayerPrefs::SetString("Game2Url", "earlier");
  // Image1Url is missing: Game1Url is stored, nothing after it.
  GetSplashLink::StoreFeed({{"CanshowCustomPopup", "NO"}, {"Game1Url", "g1"}, {"Game2Url", "g2"}});
  EXPECT_EQ(engine::PlayerPrefs::GetString("CanshowCustomPopup"), "NO");
  EXPECT_EQ(engine::PlayerPrefs::GetString("Game1Url"), "g1");
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("Image1Url"));
  EXPECT_EQ(engine::PlayerPrefs::GetString("Game2Url"), "earlier");
}

TEST_F(GetSplashLinkStoreTest, AFeedWithoutTheFlagStoresNothing) {
  GetSplashLink::StoreFeed({{"Game1Url", "g1"}, {"Image1Url", "i1"}});
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("Game1Url"));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("CanshowCustomPopup"));
}

}  // namespace
