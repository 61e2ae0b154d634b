// The watch-video offers: each counted video moves its offer on, the last one
// pays and starts the offer again, the counters survive the store, and the
// unlock-everything countdown ends in every bike and mission unlocked.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frontend/CoinsText.h"
#include "frontend/WatchVideoStore.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Reflection.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObjects.h"
#include "scenes/ClassWideState.h"
#include "scenes/SceneCatalog.h"
#include "state/GameConstants.h"

namespace frontend_test {
namespace {

using engine::PlayerPrefs::GetInt;
using engine::PlayerPrefs::HasKey;

// Exercises WatchVideoStore through the video codes it is given: 1, 2, 3, 4, 5 and 10 count
// towards coin offers, and 7 counts down to unlocking everything. Progress lives in three places
// that have to agree: the PlayerPrefs keys, the store's members and the labels on screen.
// MakeStore builds a store with its labels and coin bar, tests feed it codes, then compare the
// three. Whatever a store should load at creation must be in PlayerPrefs before MakeStore runs.
constexpr const char* kSceneLabel = "Unlock every bike and mission";

// The counters and the chosen offer are class-wide, so they are reset on both sides of a test;
// otherwise a half-counted offer would leak into the next one. The preferences and the sink are
// detached before the members behind them go away.
class WatchVideoStoreTest : public ::testing::Test {
 public:
  WatchVideoStoreTest() {
    scenes::ResetClassWideState();
    engine::PlayerPrefs::Use(&prefs);
    engine::Logger::Instance().AddSink(lines);
  }
  ~WatchVideoStoreTest() override {
    engine::Logger::Instance().RemoveSink(lines);
    engine::PlayerPrefs::Use(nullptr);
    scenes::ResetClassWideState();
  }

  // A store with its texts, two unlock-everything labels and a counting coin
  // bar, referenced before it is created, as a scene sets them.
  WatchVideoStore* MakeStore() {
    engine::GameObject* root = engine::CreateUiObject("Store");
    // Kept inactive while the references are filled in; activating it at the end lets the store
    // load its counters into labels that already exist.
    root->SetActive(false);
    auto* store = root->AddComponent<WatchVideoStore>();
    // Goes through pointers to members, so one loop gives the six progress fields a label of their
    // own.
    for (auto field : {&WatchVideoStore::watchVideo1, &WatchVideoStore::watchVideo2, &WatchVideoStore::watchVideo3,
                       &WatchVideoStore::watchVideo4, &WatchVideoStore::watchVideo5, &WatchVideoStore::watchVideo10})
      store->*field = Label(root, "Progress");
    for (int i = 0; i < 2; ++i) store->unlockEverything.emplace_back(Label(root, kSceneLabel));
    // A child of the store's root, so it becomes active together with it.
    engine::GameObject* bar = engine::CreateUiObject("CoinsBar", root);
    coinsLabel = Label(bar, "");
    coinsLabel->gameObject()->AddComponent<CoinsText>();
    store->CoinsBar = bar;
    root->SetActive(true);
    return store;
  }
  static engine::Text* Label(engine::GameObject* parent, const std::string& text) {
    auto* label = engine::CreateUiObject("Label", parent)->AddComponent<engine::Text>();
    label->text = text;
    return label;
  }
  static std::vector<std::string> Labels(const WatchVideoStore& store) {
    std::vector<std::string> texts;
    for (const auto& label : store.unlockEverything) texts.push_back(label->text);
    return texts;
  }
  // Two entries, matching the two labels that MakeStore adds to unlockEverything.
  static std::vector<std::string> Both(const std::string& text) { return {text, text}; }

  engine::Engine eng;
  engine::MemoryPrefStore prefs;
  std::shared_ptr<engine::CaptureSink> lines = std::make_shared<engine::CaptureSink>();
  // Belongs to the store made last; null until MakeStore has run.
  engine::Text* coinsLabel = nullptr;
};

// One row per coin offer. The label is a pointer to a member, since it needs a store to be read
// from, while the counter is a plain int pointer, since the wV counters are static.
struct CoinOfferCase {
  int code;
  int reward;
  const char* key;
  engine::Ref<engine::Text> WatchVideoStore::*text;
  int* counter;
};

// Offer N needs N videos; the last one pays and starts the offer again.
TEST_F(WatchVideoStoreTest, EachCoinOfferPaysOnItsLastVideoAndStartsAgain) {
  const CoinOfferCase cases[] = {
      {1, 500, "WatchVideo1", &WatchVideoStore::watchVideo1, &WatchVideoStore::wV1},
      {2, 2000, "WatchVideo2", &WatchVideoStore::watchVideo2, &WatchVideoStore::wV2},
      {3, 3500, "WatchVideo3", &WatchVideoStore::watchVideo3, &WatchVideoStore::wV3},
      {4, 8000, "WatchVideo4", &WatchVideoStore::watchVideo4, &WatchVideoStore::wV4},
      {5, 20000, "WatchVideo5", &WatchVideoStore::watchVideo5, &WatchVideoStore::wV5},
      {10, 50000, "WatchVideo10", &WatchVideoStore::watchVideo10, &WatchVideoStore::wV10},
  };
  WatchVideoStore* store = MakeStore();
  // Carries over from offer to offer, so a payout must add to the balance and not replace it: 123
  // becomes 623, then 2623, and so on.
  int balance = 123;
  engine::PlayerPrefs::SetInt("Total_Coins", balance);
  for (const CoinOfferCase& offer : cases) {
    SCOPED_TRACE(offer.key);
    const std::string needed = "/" + std::to_string(offer.code);
    EXPECT_EQ((store->*offer.text)->text, "0" + needed) << "loaded when the store was created";
    // Runs one video short of the goal. For offer 1 the body is skipped, and its first video pays
    // at once.
    for (int watched = 1; watched < offer.code; ++watched) {
      store->WatchVideoAd(offer.code);
      EXPECT_EQ(GetInt(offer.key), watched);
      EXPECT_EQ(*offer.counter, watched);
      EXPECT_EQ((store->*offer.text)->text, std::to_string(watched) + needed);
      EXPECT_EQ(GetInt("Total_Coins"), balance) << "paid early after " << watched;
    }
    store->WatchVideoAd(offer.code);
    balance += offer.reward;
    EXPECT_EQ(GetInt("Total_Coins"), balance);
    // The -1 default tells a stored 0 from a missing key.
    EXPECT_EQ(GetInt(offer.key, -1), 0);
    EXPECT_EQ((store->*offer.text)->text, "0" + needed);
    EXPECT_EQ(GameConstants::watchVideoAdCount, offer.code);
  }
  // Nine early videos and the paying one; the exact match keeps "ad counter1" out of the count.
  EXPECT_EQ(lines->CountExactly("ad counter10"), 10);
}

TEST_F(WatchVideoStoreTest, TheCountersOutliveTheStoreThatCountedThem) {
  WatchVideoStore* first = MakeStore();
  first->WatchVideoAd(3);
  first->WatchVideoAd(10);
  // The frame that follows lets the destruction take effect before a second store is made.
  engine::Destroy(first->gameObject());
  eng.Frame();
  WatchVideoStore::wV3 = 0;  // a fresh run reads them back from the store

  WatchVideoStore* second = MakeStore();
  EXPECT_EQ(WatchVideoStore::_instance.get(), second);
  EXPECT_EQ(second->watchVideo3->text, "1/3");
  EXPECT_EQ(second->watchVideo10->text, "1/10");
  // One video was counted by the first store, so two more complete the three and pay 3500.
  second->WatchVideoAd(3);
  second->WatchVideoAd(3);
  EXPECT_EQ(GetInt("Total_Coins"), 3500);
}

// The entry point of a watched reward counts for whatever offer was chosen last.
TEST_F(WatchVideoStoreTest, EveryNameOfACountedVideoCountsForTheChosenOffer) {
  WatchVideoStore* store = MakeStore();
  // Selects offer 2, since the calls below carry no code. ShowRewardedAd counts its first video
  // and HandleShowResult its second, which pays 2000; offer 1 then adds 500 through
  // WatchVideoCompleted.
  GameConstants::watchVideoAdCount = 2;
  store->ShowRewardedAd();
  EXPECT_EQ(store->watchVideo2->text, "1/2");
  store->HandleShowResult();
  EXPECT_EQ(GetInt("Total_Coins"), 2000);
  GameConstants::watchVideoAdCount = 1;
  store->WatchVideoCompleted();
  EXPECT_EQ(GetInt("Total_Coins"), 2500);
}

TEST_F(WatchVideoStoreTest, CodesWithoutAnOfferPayNothingAndChangeNoKey) {
  WatchVideoStore* store = MakeStore();
  engine::PlayerPrefs::SetInt("Total_Coins", 40);
  // 7 is left out because it drives the unlock countdown.
  for (int code : {0, 6, 8, 9, 11, -1}) {
    store->WatchVideoAd(code);
    EXPECT_EQ(lines->CountExactly("ad counter" + std::to_string(code)), 1);
  }
  EXPECT_EQ(GetInt("Total_Coins"), 40);
  // The absent keys also show that creating the store loads its counters without writing them.
  for (const char* key : {"WatchVideo1", "WatchVideo2", "WatchVideo3", "WatchVideo4", "WatchVideo5", "WatchVideo10",
                          "WatchVideo6", "unlocklevel"})
    EXPECT_FALSE(HasKey(key)) << key;
  EXPECT_EQ(Labels(*store), Both(kSceneLabel));
}

// Without an argument the method reads the stored value, or 5 if there is none; with one it
// writes. Both forms refresh the unlocklevel member.
TEST_F(WatchVideoStoreTest, TheCountdownReadsFiveUntilItIsWritten) {
  WatchVideoStore* store = MakeStore();
  EXPECT_EQ(store->UnlockAllLevel(), 5);
  EXPECT_FALSE(HasKey("unlocklevel")) << "reading stores nothing";
  store->UnlockAllLevel(3);
  EXPECT_EQ(GetInt("unlocklevel"), 3);
  EXPECT_EQ(store->unlocklevel, 3);
  // Changed behind the store's back, so the read has to come from the preferences and not from the
  // member still holding 3.
  engine::PlayerPrefs::SetInt("unlocklevel", 2);
  EXPECT_EQ(store->UnlockAllLevel(), 2);
  EXPECT_EQ(store->unlocklevel, 2);
}

TEST_F(WatchVideoStoreTest, AStoredCountdownShowsOnTheLabelsFromTheStart) {
  // Must precede MakeStore, since the labels are filled at creation.
  engine::PlayerPrefs::SetInt("unlocklevel", 2);
  EXPECT_EQ(Labels(*MakeStore()), Both("Watch 2 Ads to Unlock All"));
}

TEST_F(WatchVideoStoreTest, FiveUnlockVideosCountDownThenUnlockEverything) {
  WatchVideoStore* store = MakeStore();
  engine::PlayerPrefs::SetInt("Total_Coins", 70);
  EXPECT_EQ(Labels(*store), Both(kSceneLabel)) << "at 5 the scene's text stays";
  // Starts from the default of 5, so four videos leave 4, 3, 2 and 1; the fifth, after the loop,
  // reaches 0 and unlocks.
  for (int left = 4; left >= 1; --left) {
    store->WatchVideoAd(7);
    EXPECT_EQ(GetInt("unlocklevel"), left);
    EXPECT_EQ(Labels(*store), Both("Watch " + std::to_string(left) + " Ads to Unlock All"));
    EXPECT_EQ(GetInt("Unlocked_Car5"), 0);
  }
  store->WatchVideoAd(7);
  EXPECT_EQ(GetInt("unlocklevel", -1), 0);
  EXPECT_EQ(Labels(*store), Both("AllPurchased"));
  EXPECT_EQ(lines->CountExactly("Unlock All Purchased"), 1);
  for (int bike = 1; bike <= 5; ++bike) EXPECT_EQ(GetInt("Unlocked_Car" + std::to_string(bike)), 1) << bike;
  EXPECT_EQ(GetInt("UnlockedMission"), 20) << "every mission, with no level selection on screen";
  EXPECT_EQ(GetInt("Total_Coins"), 70) << "the countdown pays no coins";
}

// The coin bar is shown again after a payout, so its count-up replays up to
// the new balance.
TEST_F(WatchVideoStoreTest, APayoutReplaysTheCoinBarsCountUp) {
  WatchVideoStore* store = MakeStore();
  engine::PlayerPrefs::SetInt("Total_Coins", 100);
  // Hiding and showing the bar makes it count up to the 100 just stored; the frames below let it
  // finish.
  store->CoinsBar->SetActive(false);
  store->CoinsBar->SetActive(true);
  for (int i = 0; i < 5; ++i) eng.Frame();
  ASSERT_EQ(coinsLabel->text, "100");
  store->WatchVideoAd(1);
  std::vector<std::string> shown;
  for (int i = 0; i < 8; ++i) {
    eng.Frame();
    // Keeps changes only, so the frames left over after the final balance add nothing.
    if (shown.empty() || shown.back() != coinsLabel->text) shown.push_back(coinsLabel->text);
  }
  // 400 is replaced by the balance in the frame that reaches it.
  EXPECT_EQ(shown, (std::vector<std::string>{"0", "200", "600"}));
}

TEST_F(WatchVideoStoreTest, WithoutTextsOrCoinBarTheVideosStillCount) {
  // Active from the start and with no references set: two videos for offer 2 still pay 2000, and
  // one unlock video moves 5 to 4.
  auto* store = engine::GameObject::Create("Bare")->AddComponent<WatchVideoStore>();
  store->WatchVideoAd(2);
  store->WatchVideoAd(2);
  store->WatchVideoAd(7);
  EXPECT_EQ(GetInt("Total_Coins"), 2000);
  EXPECT_EQ(GetInt("unlocklevel"), 4);
}

TEST_F(WatchVideoStoreTest, ABalanceAtTheTopStaysThereInsteadOfWrapping) {
  WatchVideoStore* store = MakeStore();
  // 247 below the largest int, so the 500 coins of offer 1 would overflow by 253; the balance
  // stops at 2147483647.
  engine::PlayerPrefs::SetInt("Total_Coins", 2147483400);
  store->WatchVideoAd(1);
  EXPECT_EQ(GetInt("Total_Coins"), 2147483647);
}

TEST_F(WatchVideoStoreTest, TheStoreIsReachableByItsGameNames) {
  // Registers the types by name; the lookups below depend on it.
  scenes::BindGameTypes();
  WatchVideoStore* store = MakeStore();
  auto instance = engine::GetStatic("WatchVideoStore", "_instance");
  ASSERT_TRUE(instance.ok()) << instance.error();
  // The code is passed as text, so the call has to convert "1" to the int that WatchVideoAd takes.
  ASSERT_TRUE(engine::InvokeOperation(instance.value(), "WatchVideoAd", {engine::Value(std::string("1"))}).ok());
  EXPECT_EQ(GetInt("Total_Coins"), 500);
  // By name, UnlockAllLevel behaves like a property: setting it takes the writing form, getting it
  // the reading one.
  ASSERT_TRUE(engine::SetMember(instance.value(), "UnlockAllLevel", engine::Value(int64_t{3})).ok());
  EXPECT_EQ(GetInt("unlocklevel"), 3);
  auto left = engine::GetMember(instance.value(), "UnlockAllLevel");
  ASSERT_TRUE(left.ok());
  EXPECT_EQ(left.value().AsInt(), 3);
  EXPECT_EQ(store->unlocklevel, 3);
}

}  // namespace
}  // namespace frontend_test
