/*
 * Checks that PreferenceManager::GetAdsStatus allows ads while the stored "RemoveAds" is zero or
 * absent, and that the lower-case "removeads" has no say in it. The fixture points the static
 * PlayerPrefs at its own in-memory store. The test then fills that store for a case before asking
 * for the status.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/PlayerPrefs.h"
#include "state/PreferenceManager.h"

namespace {

class PreferenceManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::PlayerPrefs::Use(&store); }
  void TearDown() override { engine::PlayerPrefs::Use(nullptr); }

  engine::MemoryPrefStore store;
};

TEST_F(PreferenceManagerTest, AdsAllowedOnlyWhileRemoveAdsIsZero) {
  const struct {
    std::optional<int> removeAds;       // "RemoveAds"
    std::optional<int> promoRemoveads;  // "removeads", the promotion tile's own key
    bool adsAllowed;
  } cases[] = {
      {std::nullopt, std::nullopt, true},
      {0, std::nullopt, true},
      {1, std::nullopt, false},
      {-1, std::nullopt, false},
      {std::nullopt, 1, true},
      {0, 1, true},
      {1, 0, false},
  };
  for (const auto& c : cases) {
    // The cases share one store, so a key left unset here must not keep an earlier case's value.
    store.DeleteAll();
    if (c.removeAds) store.SetInt("RemoveAds", *c.removeAds);
    if (c.promoRemoveads) store.SetInt("removeads", *c.promoRemoveads);
    EXPECT_EQ(PreferenceManager::GetAdsStatus(), c.adsAllowed)
        << "RemoveAds " << c.removeAds.value_or(-99) << ", removeads " << c.promoRemoveads.value_or(-99);
  }
}

}  // namespace
