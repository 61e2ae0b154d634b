/*
 * Runs the bike's pick-ups, drop-offs and crash rules. Entering a tagged volume shows the gauge,
 * each physics step inside adds to it, and once it reaches its mark PickUp or DropOff calls
 * ArriveAt, which records the customer, and as a rule starts a timed coroutine. AfterPickUp and
 * AfterDropOff end the sequence by game mode, asking SpawnHandler for the next order or completing
 * the level. The crash rules share two flags: minusXP marks the penalty cooldown, and once
 * suspends crashes and hurdles.
 */
#include "gameplay/PlayerTriggerHandler.h"

#include <string>

#include "audio/SoundManager.h"
#include "gameplay/GamePlayScript.h"
#include "gameplay/SpawnHandler.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/kits/PathMover.h"
#include "platform/kits/TrafficManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "state/GameConstants.h"
#include "state/PrefKeys.h"

namespace {

using GameMode = GamePlayScript::GameMode;
using engine::GameObject;
using SoundManager = TovikTools::SoundManager::SoundManager;

// The bike's child 0 and the parts a drop-off swaps on it.
constexpr int kBikeModel = 0;
constexpr int kDeliveryBox = 4;
constexpr int kBoxSign = 11;
constexpr int kPizzaInHand = 12;
// The customer's child 0 holds the rider poses; child 6 of it is the box on the rack.
constexpr int kRiderPoses = 0;
constexpr int kRackBox = 6;
constexpr int kCustomerPizza = 2;
constexpr int kCustomerCash = 4;

constexpr float kBrakingDrag = 50.0f;
constexpr float kParkedDrag = 1000.0f;
constexpr float kRidingDrag = 0.05f;
constexpr float kHornVolume = 2.0f;
constexpr int kCompletionXP = 50;

GamePlayScript* Level() { return GamePlayScript::_instance.get(); }

GameMode CurrentMode() {
  if (GamePlayScript* level = Level()) return level->currentMode;
  return GamePlayScript::ModeFromMenu(GameConstants::currentMode);
}

int TotalXP() { return engine::PlayerPrefs::GetInt(PrefKeys::kTotalXP, PrefKeys::kDefaultTotalXPInTriggerRules); }

void SetChildShown(GameObject* parent, int index, bool shown) {
  if (parent) SetShown(parent->GetChild(index), shown);
}

void SetReceive(GameObject* customer) {
  if (!customer) return;
  if (auto* animator = customer->GetComponentInChildren<engine::Animator>(true)) animator->SetBool("receive", true);
}

// The customer rides pillion in the pose of the chosen bike; a number from a
// damaged save takes bike 1's, as the bike itself does.
int RiderPose() {
  int car = engine::PlayerPrefs::GetInt(PrefKeys::kSelectedCar, PrefKeys::kDefaultSelectedCar);
  if (car >= 1 && car <= PrefKeys::kBikeCount) return car;
  engine::Debug::LogWarning("PlayerTriggerHandler: no rider pose for bike " + std::to_string(car) + "; using bike 1");
  return 1;
}

void LevelFailed() {
  if (GamePlayScript* level = Level()) level->LevelFailed();
}

void CompleteLevel() {
  engine::Debug::Log("Level Completed");
  if (GamePlayScript* level = Level()) {
    level->LevelComplete();
    level->AddXP(kCompletionXP);
  }
}

void AwardDelivery(int xp) {
  if (GamePlayScript* level = Level()) {
    // The integer Range leaves out its upper bound, as the index draw in ThankYouLine needs, so
    // this gives 50 to 99 coins.
    level->AddCoins(engine::Random::Range(50, 100));
    level->AddXP(xp);
  }
}

void StopCountdown() {
  if (GamePlayScript* level = Level()) level->StopTimer(false);
}

std::string ThankYouLine() {
  const auto& lines = GameConstants::completeTour;
  if (lines.empty()) return ".";
  return lines[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(lines.size())))] + ".";
}

// Looks at direct children only. A destroyed child can still be listed: AfterDropOff destroys the
// served customer just before it searches here for the next, and without the check the same one
// could be picked again.
GameObject* FirstChildTagged(const GameObject* parent, std::string_view tag) {
  if (!parent) return nullptr;
  for (GameObject* child : parent->children())
    if (!child->IsDestroyed() && child->CompareTag(tag)) return child;
  return nullptr;
}

}  // namespace

void PlayerTriggerHandler::Start() { rb = gameObject()->GetComponent<engine::Rigidbody>(); }

// --- Crashes and hurdles ------------------------------------------------------

void PlayerTriggerHandler::TakePenalty() {
  if (GamePlayScript* level = Level()) level->MinusXP(kCrashPenalty);
  // Both callers test this flag first, so a bike bumping along a wall pays 20 XP once and not
  // again until the coroutine clears it 6 seconds later.
  minusXP = true;
  StartCoroutine(MinusXPReset());
  if (TotalXP() == 0) LevelFailed();
}

engine::Routine PlayerTriggerHandler::MinusXPReset() {
  co_await engine::WaitForSeconds{kPenaltyCooldown};
  minusXP = false;
}

void PlayerTriggerHandler::FailAtZeroXP() {
  // Reached on hits during the cooldown too, so a bike already at zero XP fails even when no
  // penalty is due.
  if (TotalXP() != 0) return;
  engine::Debug::Log("Experience is oo");
  LevelFailed();
}

void PlayerTriggerHandler::OnCollisionEnter(const engine::Collision& collision) {
  const GameObject* other = collision.gameObject;
  if (!other || once || !(other->CompareTag("Vehicle") || other->CompareTag("Building"))) return;
  if (!minusXP) TakePenalty();
  FailAtZeroXP();
}

void PlayerTriggerHandler::OnTriggerEnter(engine::Collider& other) {
  const std::string tag = other.gameObject()->tag();
  // A hurdle costs the penalty as well as the level, so this comes before once is set below, which
  // would suppress it.
  if (tag == "Vehicleee" && !once && !minusXP) TakePenalty();
  if (tag == "Customer") {
    if (!parkingImg) return;
    SetShown(parkingImg->gameObject(), true);
    if (engine::TrafficManager* traffic = engine::TrafficManager::Instance.get()) traffic->OffAi();
    if (rb) rb->drag = kBrakingDrag;
  } else if (tag == "ReachPoint") {
    if (parkingImg) SetShown(parkingImg->gameObject(), true);
  } else if (tag == "Vehicleee") {
    engine::Debug::Log("Hurdle Gameobject name is :" + tag);
    if (once) return;
    engine::Debug::Log("Level Failed");
    LevelFailed();
    once = true;
  }
}

// --- The parking gauge ----------------------------------------------------------

void PlayerTriggerHandler::OnTriggerStay(engine::Collider& other) {
  if (!parkingImg) return;
  GameObject& volume = *other.gameObject();
  if (volume.CompareTag("Customer"))
    FillGauge(volume, true);
  else if (volume.CompareTag("ReachPoint"))
    FillGauge(volume, false);
}

void PlayerTriggerHandler::FillGauge(GameObject& volume, bool pickUp) {
  // The test below uses this local sum, not a value read back from the image. Step 89 of a pick-up
  // gives about 0.89 + 0.005 = 0.895, short of 0.9; step 90 gives 0.905 and triggers it. A
  // drop-off takes 100 steps from an empty gauge.
  const float fill = parkingImg->fillAmount() + kFillStep;
  parkingImg->SetFillAmount(fill);
  // Half a step of slack: a sum of hundredths in float falls just short of
  // the mark on the step that should reach it.
  if (fill + kFillStep / 2 < (pickUp ? kPickUpFill : kDropOffFill)) return;
  if (pickUp)
    PickUp(volume);
  else
    DropOff(volume);
}

void PlayerTriggerHandler::ArriveAt(GameObject& volume) {
  ShowBlackout();
  if (const GameObject* pose = volume.GetChild(0)) {
    transform()->SetPosition(pose->transform()->position());
    transform()->SetRotation(pose->transform()->rotation());
  }
  // Taken before the caller destroys the volume, since the coroutines go on using the customer for
  // seconds afterwards.
  customer = volume.parent();
  // Switched off at once, so the filled gauge can't start the sequence again on the next physics
  // step.
  volume.SetActive(false);
  SetShown(parkingImg->gameObject(), false);
}

void PlayerTriggerHandler::PickUp(GameObject& volume) {
  ArriveAt(volume);
  if (rb) rb->drag = kParkedDrag;
  engine::Destroy(&volume);
  StartCoroutine(PickUpSequence());
}

void PlayerTriggerHandler::DropOff(GameObject& volume) {
  ArriveAt(volume);
  if (rb) rb->isKinematic = true;
  engine::Destroy(&volume);
  // A driving test has no customer to serve, so it completes at once, without the hand-over and
  // its waits.
  if (CurrentMode() != GameMode::DrivingMode) {
    StartCoroutine(DropOffSequence());
    return;
  }
  CompleteLevel();
  if (GamePlayScript* level = Level()) level->AddCoins(100);
}

// --- The hand-over sequences ------------------------------------------------------

void PlayerTriggerHandler::ShowBlackout() {
  if (blackoutImg) SetShown(blackoutImg->gameObject(), true);
}

void PlayerTriggerHandler::ShowDriving(bool shown) {
  SetShown(ControlBtns, shown);
  SetShown(citymap, shown);
}

void PlayerTriggerHandler::HandPizzaOver(bool handing) {
  GameObject* model = gameObject()->GetChild(kBikeModel);
  SetChildShown(model, kDeliveryBox, !handing);
  SetChildShown(model, kBoxSign, !handing);
  SetChildShown(model, kPizzaInHand, handing);
}

// Takes 7 seconds in two waits. The controls and map hidden before the first come back after the
// second, so an early exit added between them must restore both.
engine::Routine PlayerTriggerHandler::PickUpSequence() {
  // An entry is shown when (k >= 2) equals seated: with seated true, k = 3 is shown and k = 0
  // hidden. A list shorter than four just swaps fewer parts.
  auto seatCustomer = [this](bool seated) {
    for (size_t k = 0; k < bikeinternal.size() && k < 4; ++k) SetShown(bikeinternal[k], (k >= 2) == seated);
  };
  ShowBlackout();
  seatCustomer(true);
  ShowDriving(false);
  StopCountdown();
  co_await engine::WaitForSeconds{2};

  GameObject* poses = customer ? customer->GetChild(kRiderPoses) : nullptr;
  SetChildShown(poses, RiderPose(), true);
  SetChildShown(poses, kRackBox, true);
  SetReceive(customer.get());
  SoundManager::PlayBusHorn(Driver_Thankining, kHornVolume);
  co_await engine::WaitForSeconds{5};

  seatCustomer(false);
  ShowDriving(true);
  ShowBlackout();
  SetShown(customer, false);
  AfterPickUp();
  ShowBlackout();
  if (parkingImg) parkingImg->SetFillAmount(0);
}

void PlayerTriggerHandler::AfterPickUp() {
  switch (CurrentMode()) {
    case GameMode::MissionMode:
      CompleteLevel();
      // PickUpSequence has just shown the buttons again, so a finished mission has to hide them
      // here, after that.
      SetShown(ControlBtns, false);
      break;
    case GameMode::FreeMode:
      if (spawnScript) {
        // SpawnCube goes first: it picks a name by the character number C, which SpawnCharacter
        // then redraws for the next customer.
        spawnScript->SpawnCube();
        spawnScript->SpawnCharacter();
      }
      if (rb) rb->drag = kRidingDrag;
      AwardDelivery(30);
      break;
    case GameMode::CareerMode:
    case GameMode::DrivingMode: break;
  }
}

engine::Routine PlayerTriggerHandler::DropOffSequence() {
  ShowBlackout();
  ShowDriving(false);
  StopCountdown();
  co_await engine::WaitForSeconds{2};

  HandPizzaOver(true);
  SetChildShown(customer.get(), kCustomerPizza, true);
  SetChildShown(customer.get(), kCustomerCash, true);
  SetReceive(customer.get());
  SoundManager::PlayBusHorn(Driver_Thankining, kHornVolume);
  co_await engine::WaitForSeconds{5};

  HandPizzaOver(false);
  ShowDriving(true);
  ShowBlackout();
  SetShown(customer, false);
  co_await AfterDropOff();
}

engine::Routine PlayerTriggerHandler::AfterDropOff() {
  const GameMode mode = CurrentMode();
  if (mode == GameMode::DrivingMode) co_return;
  engine::Destroy(customer.get());
  if (mode == GameMode::MissionMode) {
    // Undoes the stop at the start of DropOffSequence, since a mission runs on one countdown
    // across its customers.
    if (GamePlayScript* level = Level()) level->ResumeTimer();
    if (!spawnScript) co_return;
    // With three customers in the layout, the first two deliveries leave 2 and 1 and show the next
    // customer; the third leaves 0 and completes the mission.
    if (--spawnScript->missionCustomers <= 0) {
      CompleteLevel();
    } else {
      // SpawnMission may have replaced the chosen mission number, so the level's current value is
      // needed to reach the same layout.
      const int mission = Level() ? Level()->selectedMissionPlayerPrefs : PrefKeys::kDefaultSelectedMission;
      SetShown(FirstChildTagged(spawnScript->MissionLayout(mission), "Customer"), true);
    }
    co_return;
  }
  if (spawnScript) spawnScript->SpawnCharacter();
  AwardDelivery(mode == GameMode::FreeMode ? 30 : 50);
  co_await engine::WaitForSeconds{1};
  if (GamePlayScript* level = Level()) level->ShowObjectiveScreen(ThankYouLine());
}

engine::Routine PlayerTriggerHandler::Delaytraffic(engine::Ref<engine::GameObject> other) {
  // While this is set, collisions and hurdles have no effect. The car is checked after the wait,
  // as it may be gone by then.
  once = true;
  co_await engine::WaitForSeconds{15};
  if (engine::PathMover* mover = other ? other->GetComponent<engine::PathMover>() : nullptr) {
    mover->SetEnabled(true);
    mover->Resume();
  }
  once = false;
}
