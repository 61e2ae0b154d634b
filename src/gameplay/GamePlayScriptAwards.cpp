// The coin and XP pop-ups: every balance change is stored at once, then its
// panel blinks (its counter re-reads the stored balance when shown again) and
// the amount flashes on a label.
#include <string>

#include "gameplay/GamePlayScript.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "state/GameConstants.h"
#include "state/PrefKeys.h"

namespace {

// Children of the panels that carry the labels.
constexpr int kCoinLabel = 1;
constexpr int kXpGainLabel = 1;
constexpr int kXpLossLabel = 2;

constexpr double kPanelDelay = 0.5;
constexpr double kLabelSeconds = 1.2;

}  // namespace

void GamePlayScript::AddCoins(int a) {
  using namespace engine::PlayerPrefs;
  SetInt(PrefKeys::kTotalCoins, GetInt(PrefKeys::kTotalCoins, GameConstants::_TotalCoins) + a);
  if (countingLevelPay_) levelPaidCoins += a;
  SetTextOf(ChildOf(Coins, kCoinLabel), std::to_string(a));
  SetShown(Coins, false);
  StartCoroutine(PopUp(Coins, kCoinLabel, true));
}

void GamePlayScript::ResetCoins() {
  SetShown(Coins, false);
  StartCoroutine(PopUp(Coins, kCoinLabel, false));
}

void GamePlayScript::AddXP(int a) {
  using namespace engine::PlayerPrefs;
  SetInt(PrefKeys::kTotalXP, GetInt(PrefKeys::kTotalXP, PrefKeys::kDefaultTotalXP) + a);
  if (countingLevelPay_) levelPaidXP += a;
  SetShown(XP, false);
  SetTextOf(ChildOf(XP, kXpGainLabel), "+" + std::to_string(a));
  StartCoroutine(PopUp(XP, kXpGainLabel, true));
}

void GamePlayScript::ResetXP() {
  SetShown(XP, false);
  StartCoroutine(PopUp(XP, kXpGainLabel, false));
}

// XP never goes below 0: a penalty larger than the balance takes nothing, and
// the loss label keeps the text of the last penalty taken.
void GamePlayScript::MinusXP(int a) {
  using namespace engine::PlayerPrefs;
  const int held = GetInt(PrefKeys::kTotalXP, PrefKeys::kDefaultTotalXP);
  if (held >= a) {
    SetInt(PrefKeys::kTotalXP, held - a);
    SetTextOf(ChildOf(XP, kXpLossLabel), "-" + std::to_string(a));
  }
  SetShown(XP, false);
  StartCoroutine(PopUp(XP, kXpLossLabel, true));
}

engine::Routine GamePlayScript::PopUp(ObjectRef panel, int label, bool flash) {
  co_await engine::WaitForSeconds{kPanelDelay};
  SetShown(panel, true);
  if (!flash) co_return;
  SetShown(ChildOf(panel, label), true);
  co_await engine::WaitForSeconds{kLabelSeconds};
  SetShown(ChildOf(panel, label), false);
}
