/*
 * Simulates a store in memory: a launched purchase waits in confirming_ until it is answered, and
 * its outcome then waits in due_ until Pump hands it to the listener. The answer comes from
 * PlayerAnswers or, when the setting gives one, from Pump itself. Billing returns this store
 * unless another client is installed. State lives in one process-wide instance, which ResetStatics
 * returns to its starting point.
 */
#include "platform/billing/BillingSimulation.h"

#include <utility>

#include "platform/billing/BillingPump.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"

namespace engine::billing {

namespace {

// Not owned: an installed client must outlive its use here, or be replaced through UseBilling
// first.
BillingClient* installed = nullptr;

}  // namespace

const char* ToString(BillingResponse response) {
  switch (response) {
    case BillingResponse::Ok: return "OK";
    case BillingResponse::UserCanceled: return "USER_CANCELED";
    case BillingResponse::ServiceUnavailable: return "SERVICE_UNAVAILABLE";
    case BillingResponse::ItemUnavailable: return "ITEM_UNAVAILABLE";
    case BillingResponse::Busy: return "BUSY";
  }
  // Reached only by a value outside the enum.
  return "ERROR";
}

BillingClient& Billing() { return installed ? *installed : BillingSimulation::Instance(); }

void UseBilling(BillingClient* client) { installed = client; }

std::optional<PlayerAnswer> ParsePlayerAnswer(const std::string& text) {
  if (text == "accept") return PlayerAnswer::Accept;
  if (text == "cancel") return PlayerAnswer::Cancel;
  return std::nullopt;
}

BillingSimulation& BillingSimulation::Instance() {
  static BillingSimulation simulation;
  return simulation;
}

void BillingSimulation::DeclareSettings() {
  auto& settings = Settings::Instance();
  settings.Declare(kStoreEnabledSetting, true, "the simulated in-app store sells (false: the store is not available)");
  settings.Declare(kStoreAutoAnswerSetting, "none",
                   "how the store's confirmation card is answered with no one to press it: none, accept or cancel");
}

void BillingSimulation::ResetStatics() {
  UseBilling(nullptr);
  Instance().Reset();
}

void BillingSimulation::Reset() {
  // Declares the settings before they are read just below.
  DeclareSettings();
  const auto& settings = Settings::Instance();
  enabled_ = settings.Get<bool>(kStoreEnabledSetting);
  const std::string answer = settings.Get<std::string>(kStoreAutoAnswerSetting);
  autoAnswer_ = ParsePlayerAnswer(answer);
  // Both "none" and a misspelt value parse to no answer; only the misspelt one deserves a warning.
  if (!autoAnswer_ && answer != "none")
    Debug::LogWarning("store.auto_answer: '" + answer + "' is not none, accept or cancel; the player answers");
  catalogue_.clear();
  confirming_.reset();
  due_.clear();
  purchases_.clear();
  listener_ = nullptr;
  orders_ = 0;
}

void BillingSimulation::AddProduct(ProductDetails product) {
  // The key is a separate copy, so the stored product keeps its own id. Adding an id again
  // replaces the earlier product.
  std::string id = product.productId;
  catalogue_[std::move(id)] = std::move(product);
}

void BillingSimulation::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // A flow that returned Ok still owes the listener an outcome, so the dropped card is queued as
  // ServiceUnavailable.
  if (!enabled && confirming_) {
    confirming_.reset();
    due_.push_back({BillingResponse::ServiceUnavailable, std::nullopt});
  }
}

bool BillingSimulation::IsReady() const { return enabled_; }

std::optional<ProductDetails> BillingSimulation::QueryProductDetails(const std::string& productId) const {
  if (!enabled_) return std::nullopt;
  auto found = catalogue_.find(productId);
  if (found == catalogue_.end()) return std::nullopt;
  return found->second;
}

BillingResponse BillingSimulation::LaunchBillingFlow(const std::string& productId) {
  if (!enabled_) return BillingResponse::ServiceUnavailable;
  // Busy covers only an unanswered card. Once it is answered, a new flow may start even if the
  // last result is still queued.
  if (confirming_) return BillingResponse::Busy;
  std::optional<ProductDetails> product = QueryProductDetails(productId);
  if (!product) return BillingResponse::ItemUnavailable;
  confirming_ = std::move(product);
  BillingPump::EnsureForCurrentEngine();
  return BillingResponse::Ok;
}

void BillingSimulation::SetPurchasesUpdatedListener(PurchasesUpdatedListener listener) {
  listener_ = std::move(listener);
}

std::optional<ProductDetails> BillingSimulation::Confirming() const { return confirming_; }

std::string BillingSimulation::PlayerAnswers(PlayerAnswer answer) {
  if (!confirming_) return "no store confirmation is on screen";
  Answer(answer);
  return "";
}

// Needs a pending card; both callers check confirming_ first. The id is copied out before the
// reset destroys the product.
void BillingSimulation::Answer(PlayerAnswer answer) {
  const std::string productId = confirming_->productId;
  confirming_.reset();
  if (answer == PlayerAnswer::Cancel) {
    due_.push_back({BillingResponse::UserCanceled, std::nullopt});
    return;
  }
  // The purchase counts from the moment of the answer, before the listener hears of it. Order ids
  // run SIM.1, SIM.2 and so on until a reset.
  ++purchases_[productId];
  due_.push_back({BillingResponse::Ok, Purchase{productId, "SIM." + std::to_string(++orders_)}});
}

int BillingSimulation::PurchaseCount(const std::string& productId) const {
  auto found = purchases_.find(productId);
  return found == purchases_.end() ? 0 : found->second;
}

void BillingSimulation::Pump() {
  // Results first: an automatic answer given now is delivered next frame.
  std::vector<Result> due = std::exchange(due_, {});
  for (const Result& result : due)
    if (listener_) listener_(result.response, result.purchase);
  if (confirming_ && autoAnswer_) Answer(*autoAnswer_);
}

}  // namespace engine::billing
