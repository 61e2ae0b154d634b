// The store's confirmation card in the window: shown while the store waits
// for the player, its buttons answering the store, the back key cancelling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/billing/BillingSimulation.h"
#include "platform/billing/overlay/StoreOverlay.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObjects.h"

namespace {

using engine::billing::BillingResponse;
using engine::billing::BillingSimulation;
using engine::billing::StoreOverlay;

// The engine and router members are built before the constructor body runs, so the overlay is
// installed into an engine that already exists. Every result the store reports is kept as text in
// results, in the order it arrives.
class StoreOverlayTest : public ::testing::Test {
 protected:
  StoreOverlayTest() {
    BillingSimulation::ResetStatics();
    store().AddProduct({"coins_500", "500 Coins", "$0.99"});
    store().SetPurchasesUpdatedListener(
        [this](BillingResponse response, const auto&) { results.push_back(engine::billing::ToString(response)); });
    overlay = StoreOverlay::Install();
  }
  // The store is reached through one shared instance and its listener captures this fixture, so
  // the reset runs while the members it refers to are still alive.
  ~StoreOverlayTest() override { BillingSimulation::ResetStatics(); }

  static BillingSimulation& store() { return BillingSimulation::Instance(); }
  // A missing object or text component yields a marker naming the path, so a failed comparison
  // says what was not found.
  static std::string TextOf(const std::string& path) {
    auto* object = engine::FindByPath(path);
    auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "<no text at " + path + ">";
  }
  // Two frames are needed because a tap begins in one frame and ends in the next.
  void Tap(const std::string& path) {
    engine::Input::PostTap(engine::CanvasRectOf(engine::FindByPath(path)).center());
    eng.Frame();
    eng.Frame();
  }

  engine::Engine eng;
  engine::PointerRouter router{eng};
  StoreOverlay* overlay = nullptr;
  std::vector<std::string> results;
};

TEST_F(StoreOverlayTest, TheCardShowsTheProductWhileTheStoreWaitsAndBuyAcceptsIt) {
  eng.Frame();
  EXPECT_FALSE(overlay->visible());
  store().LaunchBillingFlow("coins_500");
  eng.Frame();
  ASSERT_TRUE(overlay->visible());
  EXPECT_EQ(TextOf("/StoreOverlay/Card/Sheet/Product"), "500 Coins");
  EXPECT_EQ(TextOf("/StoreOverlay/Card/Sheet/Price"), "$0.99");
  Tap("/StoreOverlay/Card/Sheet/Buy");
  EXPECT_FALSE(overlay->visible());
  EXPECT_EQ(results, std::vector<std::string>{"OK"});
  EXPECT_EQ(store().PurchaseCount("coins_500"), 1);
}

TEST_F(StoreOverlayTest, CancelAndTheBackKeyBuyNothing) {
  store().LaunchBillingFlow("coins_500");
  eng.Frame();
  Tap("/StoreOverlay/Card/Sheet/Cancel");
  store().LaunchBillingFlow("coins_500");
  eng.Frame();
  // Escape stands for the back key. It is posted between frames, so the next frame is the first to
  // see it.
  engine::Input::PostKeyPress(engine::KeyCode::Escape);
  eng.Frame();
  eng.Frame();
  EXPECT_FALSE(overlay->visible());
  // The first entry comes from the Cancel button and the second from the key, so each way out
  // answers its own purchase flow exactly once.
  EXPECT_EQ(results, (std::vector<std::string>{"USER_CANCELED", "USER_CANCELED"}));
  EXPECT_EQ(store().PurchaseCount("coins_500"), 0);
}

TEST_F(StoreOverlayTest, OnePerEngineAndAPressWithNoCardDoesNothing) {
  // A second install hands back the overlay the fixture already holds.
  EXPECT_EQ(StoreOverlay::Install(), overlay);
  overlay->PressBuy();
  eng.Frame();
  EXPECT_TRUE(results.empty());
}

}  // namespace
