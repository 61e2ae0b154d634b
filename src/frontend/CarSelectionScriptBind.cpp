/*
 * Publishes the garage to the reflection registry by name, with its scene references and state in
 * one helper and its button and ownership methods in another, both run from a single Class
 * callback.
 */
#include "frontend/CarSelectionScript.h"
#include "gameplay/CameraFollowPlayer.h"
#include "platform/audio/ClipValue.h"
#include "platform/engine/Reflection.h"

namespace {

using engine::ClassBinder;
using C = CarSelectionScript;

// These cover the public data members of the class; the constant kUnlockAllWatchBike is left out.
void BindFields(ClassBinder<C>& b) {
  b.Field("nextButton", &C::nextButton);
  b.Field("previousButton", &C::previousButton);
  b.Field("selectButton", &C::selectButton);
  b.Field("purchaseButton", &C::purchaseButton);
  b.Field("backButton", &C::backButton);
  b.Field("priceBar", &C::priceBar);
  b.Field("allCars", &C::allCars);
  b.Field("purchasePannel", &C::purchasePannel);
  b.Field("_LSSobject", &C::_LSSobject);
  b.Field("buttonclicksound", &C::buttonclicksound);
  b.Field("carCounter", &C::carCounter);
  b.Field("carPrices", &C::carPrices);
  b.Field("Cameraposition", &C::Cameraposition);
  b.Field("cam", &C::cam);
  b.Field("i", &C::i);
  b.Field("UnlockAllButton", &C::UnlockAllButton);
}

// The private coroutines and helpers are not published: by name, a bike swap is started through
// NextCar or PreviousCar, which also move the camera. The static IsOwned is not listed either.
void BindOperations(ClassBinder<C>& b) {
  b.Op("NextCar", &C::NextCar);
  b.Op("PreviousCar", &C::PreviousCar);
  b.Op("PurchaseCar", &C::PurchaseCar);
  b.Op("SelectCar", &C::SelectCar);
  b.Op("BackToMM", &C::BackToMM);
  b.Op("ClosePurchasePannel", &C::ClosePurchasePannel);
  b.Op("PurchaseSuccessfull", &C::PurchaseSuccessfull);
  b.Op("PurchaseFailed", &C::PurchaseFailed);
  b.Op("InitCars", &C::InitCars);
  b.Op("CheckUnlockAll", &C::CheckUnlockAll);
  b.Op("offunlockallbtn", &C::offunlockallbtn);
  b.Op("UnlockAllBikes", &C::UnlockAllBikes);
}

}  // namespace

void BindCarSelectionScript() {
  engine::Registry::Instance().Class<C>("CarSelectionScript", [](ClassBinder<C>& b) {
    BindFields(b);
    BindOperations(b);
  });
}
