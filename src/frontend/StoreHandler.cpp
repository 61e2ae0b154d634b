/*
 * Turns presses of the store's buttons into purchase requests. The coin table only checks a pack's
 * index and words the log line; the purchase itself goes by product id.
 */
#include "frontend/StoreHandler.h"

#include <array>
#include <string>

#include "frontend/InAppPurchases.h"
#include "platform/engine/Log.h"

namespace {

constexpr std::array<int, 6> kPackCoins{500, 2000, 3500, 5000, 7000, 20000};

}  // namespace

// The index counts from one: 3 reads entry 2, which is 3500, while 0 and 7 give none.
std::optional<int> StoreHandler::PackCoins(int a) {
  if (a < 1 || a > static_cast<int>(kPackCoins.size())) return std::nullopt;
  return kPackCoins[static_cast<size_t>(a - 1)];
}

void StoreHandler::InAppItem(int a) {
  std::optional<int> coins = PackCoins(a);
  if (!coins) return;
  engine::Debug::Log(std::to_string(*coins) + " Coins");
  // The dereference relies on CoinPackId knowing every index PackCoins accepts, so a pack added to
  // the table needs an id there too.
  InAppPurchases::Buy(*InAppPurchases::CoinPackId(a));
}

void StoreHandler::BuyUnlockAll() { InAppPurchases::Buy(InAppPurchases::kUnlockAll); }

void StoreHandler::BuyRemoveAds() { InAppPurchases::Buy(InAppPurchases::kRemoveAds); }

void StoreHandler::MoveLeft() { engine::Debug::Log("Move Left"); }

void StoreHandler::MoveRight() { engine::Debug::Log("Move Right"); }
