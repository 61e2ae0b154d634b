// The phone's in-app billing as the game sees it: products by id, a purchase
// flow that puts the store's confirmation card in front of the player, and
// results delivered later, on the main thread, to the one listener the app
// sets (as the platform's billing library delivers purchase updates). The
// simulated store (BillingSimulation) stands in for the real one; a real
// store plugs in behind the same interface.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine::billing {

enum class BillingResponse {
  Ok,                  // bought
  UserCanceled,        // the player cancelled the confirmation
  ServiceUnavailable,  // no store to buy from
  ItemUnavailable,     // no such product
  Busy                 // another purchase is being confirmed
};

const char* ToString(BillingResponse response);

struct ProductDetails {
  std::string productId;
  std::string title;
  std::string price;  // as the store formats it, e.g. "$0.99"
};

struct Purchase {
  std::string productId;
  std::string orderId;
};

// Called on the main thread with each purchase's outcome; `purchase` is set
// only for Ok.
using PurchasesUpdatedListener = std::function<void(BillingResponse, const std::optional<Purchase>&)>;

class BillingClient {
 public:
  virtual ~BillingClient() = default;

  // False when the store is switched off or not reachable.
  virtual bool IsReady() const = 0;
  virtual std::optional<ProductDetails> QueryProductDetails(const std::string& productId) const = 0;
  // Shows the confirmation card. Anything but Ok means no card and no
  // listener call; the outcome of an Ok flow reaches the listener later.
  virtual BillingResponse LaunchBillingFlow(const std::string& productId) = 0;
  virtual void SetPurchasesUpdatedListener(PurchasesUpdatedListener listener) = 0;
};

// The client game code talks to: the simulated store unless the app installs another.
BillingClient& Billing();
// Installs `client` (not owned); nullptr goes back to the simulated store.
void UseBilling(BillingClient* client);

}  // namespace engine::billing
