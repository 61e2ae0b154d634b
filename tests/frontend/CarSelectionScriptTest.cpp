// The bike garage: stepping through the bikes, buying at the price, the
// unlock-all button and selecting a bike for the next ride.
#include <gtest/gtest.h>

#include <string>

#include "gameplay/CameraFollowPlayer.h"
#include "scenes/menu/MenuScreensFixture.h"

namespace menu_screens_test {
namespace {

using engine::PlayerPrefs::GetInt;
using engine::PlayerPrefs::SetInt;

// Drives the garage through the methods behind its buttons and reads back what the player would
// see: the active child of allCars, the three button and price objects, the price text and the
// values in PlayerPrefs. The constructor builds the screens, and a test can still change prefs or
// garage fields before OpenGarage. Stepping is a timed sequence, so Next and Previous run frames
// before a test looks, while purchases and selections are checked straight after the call.
// Ownership lives in the Unlocked_CarN flags, which decide whether a bike shows the select button
// or its price.
class CarSelectionScriptTest : public MenuScreensTest {
 protected:
  CarSelectionScriptTest() { Build(); }

  // The bike shown under allCars (from 1), 0 when none or several are.
  int BikeOnShow() const {
    // A second active child turns the value into -1, and further ones keep it there because -1
    // also counts as true. With children 0 and 2 active it goes 0, 1, -1, and the result is 0.
    int shown = 0;
    for (int child = 0; child < garage->allCars->childCount(); ++child)
      if (garage->allCars->GetChild(child)->activeSelf()) shown = shown ? -1 : child + 1;
    return shown < 0 ? 0 : shown;
  }
  bool Shown(const CarSelectionScript::ObjectRef& object) const { return object->activeSelf(); }
  std::string Price() const { return garage->priceBar->GetChild(0)->GetComponent<engine::Text>()->text; }
  void Next() {
    garage->NextCar();
    // Bike and buttons have both changed after about 0.15 s, so 0.2 s leaves the sequence
    // finished.
    Run(0.2);
  }
  void Previous() {
    garage->PreviousCar();
    Run(0.9);
  }
  bool ShowsSelect() const {
    return Shown(garage->selectButton) && !Shown(garage->purchaseButton) && !Shown(garage->priceBar);
  }
  bool ShowsPrice(const std::string& price) const {
    return !Shown(garage->selectButton) && Shown(garage->purchaseButton) && Shown(garage->priceBar) && Price() == price;
  }
};

TEST_F(CarSelectionScriptTest, AFreshGarageOwnsBikeOneAndPricesTheNext) {
  OpenGarage();
  EXPECT_EQ(GetInt("Unlocked_Car1", 0), 1);
  EXPECT_EQ(BikeOnShow(), 1);
  EXPECT_TRUE(ShowsSelect());
  Next();
  EXPECT_EQ(BikeOnShow(), 2);
  EXPECT_TRUE(ShowsPrice("500"));
}

TEST_F(CarSelectionScriptTest, EachBikeShowsItsPrice) {
  OpenGarage();
  // Bike 1 is owned from the start, so the four prices belong to bikes 2 to 5, one step each.
  for (const char* price : {"500", "1000", "2000", "3500"}) {
    Next();
    EXPECT_TRUE(ShowsPrice(price)) << "bike " << garage->carCounter;
  }
}

TEST_F(CarSelectionScriptTest, TheNextBikeSequenceHidesTheButtonsThenShowsThemForTheNewBike) {
  OpenGarage();
  garage->NextCar();
  // No frame has run since NextCar, so the hiding has to happen inside the call itself.
  EXPECT_FALSE(Shown(garage->selectButton) || Shown(garage->purchaseButton) || Shown(garage->priceBar));
  EXPECT_EQ(BikeOnShow(), 1) << "the bike changes after 0.1 s";
  // 0.12 s lies between the bike change at 0.1 s and the buttons at 0.15 s; the later 0.08 s
  // brings the total to 0.2 s, past both.
  Run(0.12);
  EXPECT_EQ(BikeOnShow(), 2);
  EXPECT_FALSE(Shown(garage->purchaseButton)) << "the buttons follow 0.05 s later";
  Run(0.08);
  EXPECT_TRUE(ShowsPrice("500"));
}

struct PurchaseCase {
  int coins;
  bool bought;
};

TEST_F(CarSelectionScriptTest, ABikeIsBoughtWithExactlyItsPrice) {
  // The two balances sit on either side of bike 2's price of 500: the first leaves 0 coins, the
  // second stays at 499.
  for (const PurchaseCase c : {PurchaseCase{500, true}, PurchaseCase{499, false}}) {
    SCOPED_TRACE(c.coins);
    engine::PlayerPrefs::DeleteAll();
    // Clearing the prefs and rebuilding keeps the bike bought in the first case from being owned
    // already in the second.
    Rebuild();
    OpenGarage();
    Next();
    SetCoins(c.coins);
    // A marker no balance could produce: it survives a refused purchase and is overwritten with
    // "0" by a successful one.
    coinsText->text = "untouched";
    garage->PurchaseCar();
    EXPECT_EQ(Coins(), c.bought ? 0 : 499);
    EXPECT_EQ(GetInt("Unlocked_Car2", 0), c.bought ? 1 : 0);
    EXPECT_TRUE(Shown(garage->purchasePannel));
    EXPECT_EQ(garage->purchasePannel->GetChild(0)->activeSelf(), c.bought) << "the success message";
    EXPECT_EQ(garage->purchasePannel->GetChild(1)->activeSelf(), !c.bought) << "the failure message";
    EXPECT_EQ(coinsText->text, c.bought ? "0" : "untouched");
    EXPECT_EQ(c.bought ? ShowsSelect() : ShowsPrice("500"), true);
    EXPECT_EQ(GetInt("Selected_Car", -1), -1) << "buying does not select";
    garage->ClosePurchasePannel();
    EXPECT_FALSE(Shown(garage->purchasePannel));
  }
}

TEST_F(CarSelectionScriptTest, SteppingWrapsAroundBothWaysWithTheCamera) {
  OpenGarage();
  Previous();
  EXPECT_EQ(BikeOnShow(), 5);
  // The index i counts from 0 while BikeOnShow and carCounter count from 1, so bike 5 goes with i
  // 4 and camera spot 4.
  EXPECT_EQ(garage->i, 4);
  EXPECT_EQ(garage->cam->target.get(), garage->Cameraposition[4].get());
  Next();
  EXPECT_EQ(BikeOnShow(), 1);
  EXPECT_EQ(garage->i, 0);
  EXPECT_EQ(garage->cam->target.get(), garage->Cameraposition[0].get());
}

TEST_F(CarSelectionScriptTest, TheCameraGlidesToTheSpotOfTheBikeOnShow) {
  OpenGarage();
  Next();
  Run(2);
  const engine::Vector3 camera = garage->cam->transform()->position();
  const engine::Vector3 spot = garage->Cameraposition[1]->position();
  EXPECT_NEAR(camera.x, spot.x, 0.01f);
  EXPECT_NEAR(camera.z, spot.z, 0.01f);
}

TEST_F(CarSelectionScriptTest, TheUnlockAllButtonShowsUntilBikeFourIsOwned) {
  OpenGarage();
  EXPECT_TRUE(Shown(garage->UnlockAllButton));

  engine::PlayerPrefs::DeleteAll();
  SetInt("Unlocked_Car4", 1);  // bike 4 owned, bikes 2, 3 and 5 not
  Rebuild();
  OpenGarage();
  EXPECT_FALSE(Shown(garage->UnlockAllButton));
  EXPECT_FALSE(Shown(garage->purchaseButton));
}

TEST_F(CarSelectionScriptTest, UnlockAllBikesOwnsEveryBike) {
  OpenGarage();
  garage->UnlockAllBikes();
  EXPECT_FALSE(Shown(garage->UnlockAllButton));
  for (int bike = 1; bike <= 5; ++bike) {
    EXPECT_EQ(GetInt("Unlocked_Car" + std::to_string(bike), 0), 1);
    EXPECT_TRUE(ShowsSelect()) << "bike " << garage->carCounter;
    // Each pass steps on after its check, so bikes 1 to 5 are looked at in turn and the last step
    // wraps to bike 1.
    Next();
  }
}

TEST_F(CarSelectionScriptTest, SelectingABikeStoresItAndMovesOnToTheLevelSelection) {
  SetInt("Unlocked_Car3", 1);
  OpenGarage();
  Next();
  Next();
  garage->SelectCar();
  EXPECT_EQ(GetInt("Selected_Car", -1), 3);
  EXPECT_EQ(log->CountExactly("Selected Car is : 3"), 1);
  EXPECT_TRUE(refs.levelSelectionScreen->activeSelf());
  EXPECT_FALSE(refs.garage->activeSelf());
}

TEST_F(CarSelectionScriptTest, ReopeningKeepsTheBikeOnShow) {
  OpenGarage();
  Next();
  Next();
  garage->BackToMM();
  EXPECT_TRUE(refs.mainPanel->activeSelf());
  EXPECT_FALSE(refs.garage->activeSelf());
  OpenGarage();
  EXPECT_EQ(BikeOnShow(), 3);
  EXPECT_EQ(garage->carCounter, 3);
}

TEST_F(CarSelectionScriptTest, TheButtonsAreBoundWhenTheGarageStarts) {
  SetCoins(600);
  OpenGarage();
  garage->nextButton->GetComponent<engine::Button>()->Click();
  Run(0.2);
  EXPECT_EQ(BikeOnShow(), 2);
  garage->purchaseButton->GetComponent<engine::Button>()->Click();
  // 600 coins less bike 2's price of 500.
  EXPECT_EQ(Coins(), 100);
  garage->selectButton->GetComponent<engine::Button>()->Click();
  EXPECT_EQ(GetInt("Selected_Car", -1), 2);
  // Selecting a bike closed the garage, so it has to be shown again before the back button can
  // prove that it closes it.
  refs.garage->SetActive(true);
  garage->backButton->GetComponent<engine::Button>()->Click();
  EXPECT_FALSE(refs.garage->activeSelf());
}

TEST_F(CarSelectionScriptTest, ABikeWithoutAPriceCannotBeBought) {
  // Two entries are enough for bikes 1 and 2 and leave bike 3 without one.
  garage->carPrices.resize(2);
  // More than any listed price, so the refusal cannot come from a lack of coins.
  SetCoins(100000);
  OpenGarage();
  Next();
  Next();
  EXPECT_EQ(BikeOnShow(), 3);
  garage->PurchaseCar();
  EXPECT_EQ(Coins(), 100000);
  EXPECT_EQ(GetInt("Unlocked_Car3", 0), 0);
  EXPECT_TRUE(garage->purchasePannel->GetChild(1)->activeSelf());
  EXPECT_GE(log->CountContaining("Bike 3 has no price"), 1);
}

TEST_F(CarSelectionScriptTest, WithoutCameraSpotsTheBikesStillStep) {
  garage->Cameraposition.clear();
  OpenGarage();
  Next();
  Previous();
  Previous();
  EXPECT_EQ(BikeOnShow(), 5);
}

}  // namespace
}  // namespace menu_screens_test
