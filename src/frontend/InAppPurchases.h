// The game's products in the in-app store and what each one buys: the six
// coin packs credit their coins through Data.GoldAddition, "unlock_all"
// goes to Data.UnlockAllPurchased and "remove_ads" to
// Data.RemoveAdsPurchased. Purchases are asked for here and granted when the
// store reports them bought, a frame or more later.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/billing/BillingClient.h"

class InAppPurchases {
 public:
  static constexpr const char* kUnlockAll = "unlock_all";
  static constexpr const char* kRemoveAds = "remove_ads";
  static constexpr const char* kStoreNotAvailable = "Store not available";
  static constexpr const char* kPurchaseFailed = "Purchase failed";

  // "coins_<coins>" for pack 1..6, none for any other index.
  static std::optional<std::string> CoinPackId(int pack);
  // Every product the store sells for the game, with its title and price.
  static std::vector<engine::billing::ProductDetails> Catalogue();

  // Opens the store's confirmation for `productId`; when the store cannot
  // (switched off, no such product, busy) the menu says so and false returns.
  static bool Buy(const std::string& productId);
  // The store's listener: grants what was bought, says what went wrong.
  static void OnPurchasesUpdated(engine::billing::BillingResponse response,
                                 const std::optional<engine::billing::Purchase>& purchase);
  // Makes OnPurchasesUpdated the store's listener.
  static void Listen();

 private:
  static void Grant(const std::string& productId);
  static void Say(const std::string& text);
};
