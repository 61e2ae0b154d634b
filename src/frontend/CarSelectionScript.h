// The bike garage of the main menu: steps through the bikes one at a time,
// shows the price of a bike not yet owned, buys it with coins and selects an
// owned one for the gameplay scene, moving on to the level selection. The
// garage camera glides to each bike's own spot.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace engine {
class AudioClip;
}

class CameraFollowPlayer;

class CarSelectionScript : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  using Clip = std::shared_ptr<engine::AudioClip>;

  // The unlock-all button shows while this bike is not owned.
  static constexpr int kUnlockAllWatchBike = 4;

  // --- Scene references ----------------------------------------------------
  ObjectRef nextButton, previousButton, selectButton, purchaseButton, backButton;
  ObjectRef priceBar;        // child 0 carries the price text
  ObjectRef allCars;         // child n - 1 is bike n
  ObjectRef purchasePannel;  // child 0 the success message, child 1 the failure
  ObjectRef _LSSobject;      // the level selection screen
  Clip buttonclicksound;
  // --- State ---------------------------------------------------------------
  int carCounter = 1;  // the bike on show, from 1
  std::vector<int> carPrices{0, 500, 1000, 2000, 3500};
  std::vector<engine::Ref<engine::Transform>> Cameraposition;  // one camera spot per bike
  engine::Ref<CameraFollowPlayer> cam;
  int i = 0;  // the camera spot in use
  ObjectRef UnlockAllButton;

  // Binds the buttons, then sets the garage up.
  void Start() override;

  void NextCar();
  void PreviousCar();
  void PurchaseCar();
  void SelectCar();
  void BackToMM();
  void ClosePurchasePannel();
  void PurchaseSuccessfull();
  void PurchaseFailed();
  void InitCars();
  void CheckUnlockAll();
  void offunlockallbtn();
  void UnlockAllBikes();

  // Whether bike `number` (from 1) is owned.
  static bool IsOwned(int number);

 private:
  engine::Routine NextBikeSequence();
  engine::Routine PreviousBikeSequence();
  void ShowButtonsForBike();
  void HideBikeButtons();
  void ShowOnlyBike(int number);
  int BikeCount() const;
  // The price of the bike on show; none when the price list has no entry.
  const int* PriceOnShow() const;
  void ShowPrice(int price);
  void MoveCamera(int step);
  void Click();
  void ShowResult(bool success);
};

// Registers CarSelectionScript for reflection.
void BindCarSelectionScript();
