/*
 * Connects the billing service to the grants in Data. Buy only starts a purchase; its outcome
 * arrives later at OnPurchasesUpdated, which Listen must have registered, and Grant then maps the
 * product id to what was bought. Coin pack ids are built from the amounts in StoreHandler, so the
 * catalogue and the grant agree on them.
 */
#include "frontend/InAppPurchases.h"

#include "frontend/Data.h"
#include "frontend/MainMenuScript.h"
#include "frontend/StoreHandler.h"
#include "platform/engine/Log.h"

using engine::billing::BillingResponse;

namespace {

// Packs count from 1, and pack n has its price at n - 1. StoreHandler must know an amount for each
// of these packs, since the loops below use the optional without checking it.
constexpr int kPackCount = 6;
constexpr const char* kPackPrices[kPackCount] = {"$0.99", "$2.99", "$4.99", "$6.99", "$8.99", "$19.99"};

}  // namespace

// A pack of 500 coins would be "coins_500", so changing an amount also changes the product id.
std::optional<std::string> InAppPurchases::CoinPackId(int pack) {
  std::optional<int> coins = StoreHandler::PackCoins(pack);
  if (!coins) return std::nullopt;
  return "coins_" + std::to_string(*coins);
}

std::vector<engine::billing::ProductDetails> InAppPurchases::Catalogue() {
  std::vector<engine::billing::ProductDetails> products;
  for (int pack = 1; pack <= kPackCount; ++pack)
    products.push_back(
        {*CoinPackId(pack), std::to_string(*StoreHandler::PackCoins(pack)) + " Coins", kPackPrices[pack - 1]});
  products.push_back({kUnlockAll, "Unlock all bikes and missions", "$4.99"});
  products.push_back({kRemoveAds, "Remove ads", "$2.99"});
  return products;
}

// True means that the purchase flow started, not that anything was paid or granted.
bool InAppPurchases::Buy(const std::string& productId) {
  auto& store = engine::billing::Billing();
  const BillingResponse response =
      store.IsReady() ? store.LaunchBillingFlow(productId) : BillingResponse::ServiceUnavailable;
  if (response == BillingResponse::Ok) return true;
  engine::Debug::Log("Purchase of " + productId + " not started: " + engine::billing::ToString(response));
  Say(response == BillingResponse::ServiceUnavailable ? kStoreNotAvailable : kPurchaseFailed);
  return false;
}

void InAppPurchases::OnPurchasesUpdated(BillingResponse response,
                                        const std::optional<engine::billing::Purchase>& purchase) {
  // An Ok that carries no purchase has nothing to grant and is handled as a failure below.
  if (response == BillingResponse::Ok && purchase) {
    engine::Debug::Log("Purchase completed: " + purchase->productId + " (" + purchase->orderId + ")");
    Grant(purchase->productId);
    return;
  }
  engine::Debug::Log(std::string("Purchase not completed: ") + engine::billing::ToString(response));
  // A player who cancels knows it already, so that case is logged but shows no message.
  if (response != BillingResponse::UserCanceled) Say(kPurchaseFailed);
}

void InAppPurchases::Listen() { engine::billing::Billing().SetPurchasesUpdatedListener(&OnPurchasesUpdated); }

void InAppPurchases::Grant(const std::string& productId) {
  if (productId == kUnlockAll) return Data::UnlockAllPurchased();
  if (productId == kRemoveAds) return Data::RemoveAdsPurchased();
  for (int pack = 1; pack <= kPackCount; ++pack)
    if (productId == *CoinPackId(pack)) return Data::GoldAddition(*StoreHandler::PackCoins(pack));
  // Bought but unknown here: said loudly, so the order can be put right by hand.
  engine::Debug::LogError("Purchase of unknown product " + productId + " granted nothing");
}

// Without a menu, as during a level, the message is dropped and just the log line tells of it.
void InAppPurchases::Say(const std::string& text) {
  if (MainMenuScript* menu = MainMenuScript::_instance.get()) menu->ShowToast(text);
}
