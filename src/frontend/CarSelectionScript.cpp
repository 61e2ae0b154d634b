/*
 * Runs the garage around one number, `carCounter`, the bike on show. Start wires the buttons to
 * the methods here and shows the first bike; the next and previous buttons move the camera at once
 * and start a coroutine that swaps the bike a moment later. Ownership and coins live in
 * PlayerPrefs and are read again whenever the buttons are refreshed, so a purchase writes them
 * first and then calls InitCars. Bikes count from 1, while children, prices and camera spots count
 * from 0.
 */
#include "frontend/CarSelectionScript.h"

#include <functional>
#include <string>

#include "audio/SoundManager.h"
#include "frontend/MainMenuScript.h"
#include "gameplay/CameraFollowPlayer.h"
#include "platform/engine/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/GameConstants.h"
#include "state/PrefKeys.h"

using Sounds = TovikTools::SoundManager::SoundManager;

namespace {

constexpr int kSuccessMessage = 0;
constexpr int kFailureMessage = 1;

// Does nothing when the object or the child is missing, so an incomplete scene leaves the message
// as it is.
void SetChildShown(const CarSelectionScript::ObjectRef& object, int child, bool shown) {
  if (engine::GameObject* found = object ? object->GetChild(child) : nullptr) found->SetActive(shown);
}

MainMenuScript* Menu() { return MainMenuScript::_instance.get(); }

// A press of `button` runs `handler` on the garage while the garage exists.
void BindClick(const CarSelectionScript::ObjectRef& button, CarSelectionScript* garage,
               void (CarSelectionScript::*handler)()) {
  auto* pressable = button ? button->GetComponent<engine::Button>() : nullptr;
  // A button that is not set up is skipped, and the others still get their handlers.
  if (!pressable) return;
  // The listener belongs to the button, which may outlive the garage, so it keeps a Ref whose
  // get() gives null by then, and not a raw pointer.
  engine::Ref<CarSelectionScript> self(garage);
  pressable->onClick.AddListener([self, handler] {
    if (auto* target = self.get()) (target->*handler)();
  });
}

}  // namespace

// Any stored value above 0 counts as owned; a key never written falls back to kDefaultUnlockedCar.
bool CarSelectionScript::IsOwned(int number) {
  return engine::PlayerPrefs::GetInt(PrefKeys::UnlockedCar(number), PrefKeys::kDefaultUnlockedCar) > 0;
}

void CarSelectionScript::Start() {
  BindClick(backButton, this, &CarSelectionScript::BackToMM);
  BindClick(nextButton, this, &CarSelectionScript::NextCar);
  BindClick(previousButton, this, &CarSelectionScript::PreviousCar);
  BindClick(selectButton, this, &CarSelectionScript::SelectCar);
  BindClick(purchaseButton, this, &CarSelectionScript::PurchaseCar);
  InitCars();
  // Runs after InitCars, which also sets purchaseButton; in the other order InitCars could undo
  // what is hidden here.
  CheckUnlockAll();
}

// --- Buttons -------------------------------------------------------------------

void CarSelectionScript::NextCar() {
  Click();
  MoveCamera(+1);
  StartCoroutine(NextBikeSequence());
}

void CarSelectionScript::PreviousCar() {
  Click();
  MoveCamera(-1);
  StartCoroutine(PreviousBikeSequence());
}

// A balance equal to the price is enough. With the default prices and 1200 coins, bike 3 (1000) is
// bought and leaves 200, while bike 4 (2000) fails and changes nothing saved.
void CarSelectionScript::PurchaseCar() {
  Click();
  const int* price = PriceOnShow();
  using namespace engine::PlayerPrefs;
  // The same key and fallback as in Data::GoldAddition, so spending and granting start from the
  // same balance.
  const int balance = GetInt(PrefKeys::kTotalCoins, GameConstants::_TotalCoins);
  if (!price || balance < *price) {
    PurchaseFailed();
    return;
  }
  SetInt(PrefKeys::kTotalCoins, balance - *price);
  SetInt(PrefKeys::UnlockedCar(carCounter), 1);
  PurchaseSuccessfull();
  if (auto* menu = Menu()) menu->InitializeCoins();
  // Ownership is already saved, so this refresh finds the bike owned and replaces the price and
  // buy button with the select button.
  InitCars();
}

// Stores the bike on show without asking who owns it: it relies on selectButton being shown just
// for owned bikes.
void CarSelectionScript::SelectCar() {
  Click();
  engine::PlayerPrefs::SetInt(PrefKeys::kSelectedCar, carCounter);
  engine::Debug::Log("Selected Car is : " + std::to_string(carCounter));
  SetShown(_LSSobject, true);
  gameObject()->SetActive(false);
}

void CarSelectionScript::BackToMM() {
  if (auto* menu = Menu()) SetShown(menu->_MMobject, true);
  gameObject()->SetActive(false);
}

void CarSelectionScript::ClosePurchasePannel() { SetShown(purchasePannel, false); }
void CarSelectionScript::PurchaseSuccessfull() { ShowResult(true); }
void CarSelectionScript::PurchaseFailed() { ShowResult(false); }

// Sets both messages every time, so the one left from an earlier attempt cannot stay beside the
// new one.
void CarSelectionScript::ShowResult(bool success) {
  SetShown(purchasePannel, true);
  SetChildShown(purchasePannel, kSuccessMessage, success);
  SetChildShown(purchasePannel, kFailureMessage, !success);
}

// --- Ownership -----------------------------------------------------------------

void CarSelectionScript::InitCars() {
  // The garage opens on the bike last shown in this visit, not on the stored choice.
  [[maybe_unused]] const int selected =
      engine::PlayerPrefs::GetInt(PrefKeys::kSelectedCar, PrefKeys::kDefaultSelectedCar);
  // Bike 1 is free and always owned.
  engine::PlayerPrefs::SetInt(PrefKeys::UnlockedCar(1), 1);
  ShowOnlyBike(carCounter);
  ShowButtonsForBike();
}

// Bike kUnlockAllWatchBike stands in for the whole set: once it is owned, the unlock-all offer
// goes away.
void CarSelectionScript::CheckUnlockAll() {
  if (!IsOwned(kUnlockAllWatchBike)) {
    SetShown(UnlockAllButton, true);
    return;
  }
  SetShown(UnlockAllButton, false);
  SetShown(purchaseButton, false);
}

void CarSelectionScript::offunlockallbtn() { SetShown(UnlockAllButton, false); }

// Saves ownership of the whole range, then sets the buttons directly, since whichever bike is on
// show is now owned.
void CarSelectionScript::UnlockAllBikes() {
  for (int bike = 1; bike <= PrefKeys::kBikeCount; ++bike) engine::PlayerPrefs::SetInt(PrefKeys::UnlockedCar(bike), 1);
  SetShown(UnlockAllButton, false);
  SetShown(purchaseButton, false);
  SetShown(priceBar, false);
  SetShown(selectButton, true);
}

// --- Helpers -------------------------------------------------------------------

void CarSelectionScript::Click() { Sounds::PlayUISound(buttonclicksound); }

// A missing `allCars` counts as 0 bikes, which keeps the loop in ShowOnlyBike from touching the
// null reference.
int CarSelectionScript::BikeCount() const { return allCars ? allCars->childCount() : 0; }

// Bike 3 shows child 2 and hides the rest; a number outside the range hides them all.
void CarSelectionScript::ShowOnlyBike(int number) {
  const int count = BikeCount();
  for (int child = 0; child < count; ++child) allCars->GetChild(child)->SetActive(child == number - 1);
}

// Used at the start of a swap: buying and selecting act on `carCounter`, so they must be out of
// reach while it is about to change.
void CarSelectionScript::HideBikeButtons() {
  SetShown(selectButton, false);
  SetShown(purchaseButton, false);
  SetShown(priceBar, false);
}

void CarSelectionScript::ShowButtonsForBike() {
  if (IsOwned(carCounter)) {
    SetShown(priceBar, false);
    SetShown(selectButton, true);
    SetShown(purchaseButton, false);
    return;
  }
  SetShown(purchaseButton, true);
  SetShown(selectButton, false);
  SetShown(priceBar, true);
  if (const int* price = PriceOnShow()) ShowPrice(*price);
}

// Returns a pointer so that a price of 0 differs from no price at all. With five prices, bike 6
// gives index 5 and null, which PurchaseCar treats as a failed purchase. The pointer leads into
// `carPrices`, so use it before that list changes.
const int* CarSelectionScript::PriceOnShow() const {
  const int index = carCounter - 1;
  if (index >= 0 && index < static_cast<int>(carPrices.size())) return &carPrices[static_cast<size_t>(index)];
  engine::Debug::LogError("Bike " + std::to_string(carCounter) + " has no price in carPrices; it cannot be bought");
  return nullptr;
}

void CarSelectionScript::ShowPrice(int price) {
  engine::GameObject* holder = priceBar ? priceBar->GetChild(0) : nullptr;
  if (auto* text = holder ? holder->GetComponent<engine::Text>() : nullptr) text->text = std::to_string(price);
}

// Steps through the spots in a ring: with 5 spots, +1 from 4 gives 5 and wraps to 0, and -1 from 0
// gives -1 and wraps to 4. The bike number wraps separately, so the two stay in step only with one
// spot per bike.
void CarSelectionScript::MoveCamera(int step) {
  const int spots = static_cast<int>(Cameraposition.size());
  if (spots == 0) return;
  i += step;
  if (i >= spots) i = 0;
  if (i < 0) i = spots - 1;
  if (cam) cam->target = Cameraposition[static_cast<size_t>(i)];
}

// --- Sequences -----------------------------------------------------------------

engine::Routine CarSelectionScript::NextBikeSequence() {
  HideBikeButtons();
  co_await engine::WaitForSeconds{0.1};
  carCounter += 1;
  // Past the last bike comes the first: with 5 bikes, 5 becomes 6 and then 1.
  if (carCounter > BikeCount()) carCounter = 1;
  ShowOnlyBike(carCounter);
  co_await engine::WaitForSeconds{0.05};
  ShowButtonsForBike();
}

engine::Routine CarSelectionScript::PreviousBikeSequence() {
  HideBikeButtons();
  co_await engine::WaitForSeconds{0.05};
  carCounter -= 1;
  // Before the first bike comes the last: with 5 bikes, 1 becomes 0 and then 5.
  if (carCounter <= 0) carCounter = BikeCount();
  ShowOnlyBike(carCounter);
  ShowButtonsForBike();
  co_await engine::WaitForSeconds{0.8};
}
