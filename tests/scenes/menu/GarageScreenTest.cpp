// The garage as the menu scene builds it: five showcase bikes that stand
// still on their turntables, one camera spot each, and the panel's parts
// where the garage script expects them.
#include <gtest/gtest.h>

#include <string>

#include "frontend/RewardController.h"
#include "gameplay/CameraFollowPlayer.h"
#include "gameplay/RotateBike.h"
#include "platform/kits/Camera.h"
#include "platform/kits/MotorbikeController.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/menu/MenuScreensFixture.h"

namespace menu_screens_test {
namespace {

// Compares the scene BuildGarage leaves behind with what CarSelectionScript holds: objects are
// looked up by path and matched against the script's own references. The constructor calls
// Build(), so a test body begins with the panel assembled but closed. Tests that need the script
// running call OpenGarage(), which activates the panel and steps one frame. The others inspect the
// scene as built, or step frames with the panel still closed.
class GarageScreenTest : public MenuScreensTest {
 protected:
  GarageScreenTest() { Build(); }
};

TEST_F(GarageScreenTest, FiveStillBikesTurnOnTheShowcase) {
  engine::GameObject* allCars = Path("/World/Garage/allCars");
  ASSERT_EQ(allCars, garage->allCars.get());
  ASSERT_EQ(allCars->childCount(), 5);
  // Children count from zero and names from one, so child 0 must start with "Bike 1". rfind with
  // position 0 tries only the very start of the name, which makes it a prefix test: 0 on a match,
  // npos otherwise.
  for (int child = 0; child < 5; ++child) {
    engine::GameObject* bike = allCars->GetChild(child);
    SCOPED_TRACE(bike->name());
    EXPECT_EQ(bike->name().rfind("Bike " + std::to_string(child + 1), 0), 0u);
    EXPECT_TRUE(bike->GetComponent<engine::Rigidbody>()->isKinematic);
    EXPECT_FALSE(bike->GetComponent<engine::MotorbikeController>()->enabled());
    EXPECT_NE(bike->GetComponent<RotateBike>(), nullptr);
    EXPECT_FALSE(bike->CompareTag("Player"));
    // Just the first bike is active after the build; it is the one the camera's initial target
    // belongs to.
    EXPECT_EQ(bike->activeSelf(), child == 0);
  }
  const engine::Vector3 before = allCars->GetChild(0)->transform()->position();
  // Sixty frames with the garage panel still closed, so the turning does not depend on the panel
  // being open.
  Run(1);
  const engine::Vector3 after = allCars->GetChild(0)->transform()->position();
  EXPECT_NEAR(after.y, before.y, 1e-4f) << "held still while it turns";
  EXPECT_NE(allCars->GetChild(0)->transform()->localEulerAngles().y, 0.0f);
}

TEST_F(GarageScreenTest, OneCameraSpotPerBikeAndTheShowcaseCameraOnTheFirst) {
  // Stops the test on a wrong size, since the loop below indexes all five entries.
  ASSERT_EQ(garage->Cameraposition.size(), 5u);
  for (int spot = 0; spot < 5; ++spot)
    EXPECT_EQ(garage->Cameraposition[spot].get(),
              Path("/World/Garage/CameraSpots/Spot" + std::to_string(spot + 1))->transform());
  ASSERT_TRUE(garage->cam);
  EXPECT_EQ(garage->cam->target.get(), garage->Cameraposition[0].get());
  EXPECT_EQ(engine::Camera::main(), garage->cam->gameObject()->GetComponent<engine::Camera>());
}

TEST_F(GarageScreenTest, ThePanelPartsAreWhereTheScriptLooks) {
  EXPECT_EQ(garage->gameObject(), Path("/Canvas/Garage"));
  EXPECT_EQ(garage->priceBar.get(), Path("/Canvas/Garage/PriceBar"));
  EXPECT_NE(garage->priceBar->GetChild(0)->GetComponent<engine::Text>(), nullptr);
  // The result texts are told apart by child index, so the order in which the builder adds them
  // matters: success first, failure second.
  EXPECT_EQ(garage->purchasePannel->GetChild(0)->name(), "Success");
  EXPECT_EQ(garage->purchasePannel->GetChild(1)->name(), "Failure");
  EXPECT_EQ(garage->_LSSobject.get(), refs.levelSelectionScreen.get());
  for (const auto* button : {&garage->nextButton, &garage->previousButton, &garage->selectButton,
                             &garage->purchaseButton, &garage->backButton, &garage->UnlockAllButton})
    EXPECT_NE((*button)->GetComponent<engine::Button>(), nullptr);
  // The panel is inactive throughout this test, so the path lookups above also reach objects under
  // a hidden parent.
  EXPECT_FALSE(refs.garage->activeSelf());
}

TEST_F(GarageScreenTest, TheMenuBackdropMakesWayForTheShowcaseWhileTheGarageIsOpen) {
  engine::GameObject* backdrop = refs.canvas->FindChild("Backdrop");
  OpenGarage();
  EXPECT_FALSE(backdrop->activeSelf());
  // No frame runs before the next check: the backdrop has to be back when the call returns.
  garage->BackToMM();
  EXPECT_TRUE(backdrop->activeSelf());
}

TEST_F(GarageScreenTest, ThePurchaseResultClosesWithItsButton) {
  OpenGarage();
  garage->PurchaseFailed();
  ASSERT_TRUE(ButtonAt("/Canvas/Garage/PurchasePanel/Close")->Click());
  EXPECT_FALSE(garage->purchasePannel->activeSelf());
}

TEST_F(GarageScreenTest, TheUnlockAllButtonCountsARewardedVideoTowardTheUnlockEverythingOffer) {
  auto* reward = garage->UnlockAllButton->GetComponent<RewardController>();
  ASSERT_NE(reward, nullptr);
  const auto bindings = reward->adCompletedEvent.bindings();
  // Exactly one binding, so a completed video runs UnlockAll once. The binding keeps its operation
  // as a name, which is compared here without playing an ad.
  ASSERT_EQ(bindings.size(), 1u);
  EXPECT_EQ(bindings[0].target.get(), menu);
  EXPECT_EQ(bindings[0].operation, "UnlockAll");
}

}  // namespace
}  // namespace menu_screens_test
