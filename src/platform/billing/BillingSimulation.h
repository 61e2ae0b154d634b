// The simulated store: a catalogue of products, one confirmation card at a
// time, and the player's answer to it (accept or cancel) from the card's
// buttons in the window, the scenario command `store user accept|cancel`,
// or, with no one to ask, the setting `store.auto_answer`. Results are
// queued and delivered by the pump after the next Update, never inside the
// call that caused them, as a real store calls back. `store.enabled = false`
// switches the store off: it is then never ready.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/billing/BillingClient.h"

namespace engine::billing {

inline constexpr const char* kStoreEnabledSetting = "store.enabled";
inline constexpr const char* kStoreAutoAnswerSetting = "store.auto_answer";

enum class PlayerAnswer { Accept, Cancel };
std::optional<PlayerAnswer> ParsePlayerAnswer(const std::string& text);

class BillingSimulation final : public BillingClient {
 public:
  static BillingSimulation& Instance();
  static void DeclareSettings();
  // Empty catalogue, nothing pending, the settings read again.
  static void ResetStatics();

  void AddProduct(ProductDetails product);
  // As the setting store.enabled, from now on; switching off drops a pending card.
  void SetEnabled(bool enabled);

  bool IsReady() const override;
  std::optional<ProductDetails> QueryProductDetails(const std::string& productId) const override;
  BillingResponse LaunchBillingFlow(const std::string& productId) override;
  void SetPurchasesUpdatedListener(PurchasesUpdatedListener listener) override;

  // The product whose confirmation card is on screen.
  std::optional<ProductDetails> Confirming() const;
  // The player answers the card; an error text when there is none.
  std::string PlayerAnswers(PlayerAnswer answer);
  // Purchases of `productId` completed so far this run.
  int PurchaseCount(const std::string& productId) const;

  // Delivers the results that are due; called once a frame by the pump.
  void Pump();

 private:
  struct Result {
    BillingResponse response;
    std::optional<Purchase> purchase;
  };

  void Reset();
  void Answer(PlayerAnswer answer);

  std::map<std::string, ProductDetails> catalogue_;
  std::optional<ProductDetails> confirming_;
  std::vector<Result> due_;
  std::map<std::string, int> purchases_;
  PurchasesUpdatedListener listener_;
  std::optional<PlayerAnswer> autoAnswer_;
  bool enabled_ = true;
  int orders_ = 0;
};

}  // namespace engine::billing
