/*
 * Maps store lines and store expressions onto the one shared BillingSimulation. The commands
 * change it by switching the store on or off or by answering its confirmation card, and the
 * expressions only read it, so a scenario can answer a card and then check the purchase count.
 */
#include "app/ScenarioStore.h"

#include <string>

#include "platform/billing/BillingSimulation.h"

namespace app {

using engine::Failure;
using engine::Result;
using engine::Value;
using engine::billing::BillingSimulation;

namespace {

constexpr const char* kCommandUsage = "usage: store user accept|cancel | store available|unavailable";
constexpr const char* kExpressionUsage = "usage: store showing | store purchases PRODUCT | store ready";

Result<void> Store(const std::vector<Token>& args) {
  if (args.size() == 1 && (args[0].text == "available" || args[0].text == "unavailable")) {
    BillingSimulation::Instance().SetEnabled(args[0].text == "available");
    return {};
  }
  if (args.size() != 2 || args[0].text != "user") return Failure{kCommandUsage};
  auto answer = engine::billing::ParsePlayerAnswer(args[1].text);
  // A quoted answer is refused even when its word is right, since accept and cancel are keywords
  // here.
  if (!answer || args[1].quoted) return Failure{"unknown store answer '" + args[1].text + "' (use accept or cancel)"};
  // PlayerAnswers reports failure as text: an empty string means the answer was taken, and
  // anything else becomes the command's error.
  const std::string why = BillingSimulation::Instance().PlayerAnswers(*answer);
  if (!why.empty()) return Failure{why};
  return {};
}

Result<Value> StoreExpression(const std::vector<Token>& args) {
  const auto& store = BillingSimulation::Instance();
  if (args.size() == 1 && args[0].text == "showing") {
    // With no product being confirmed the value is the string "none", so an expectation can
    // compare it like any product id.
    auto product = store.Confirming();
    return Value(product ? product->productId : std::string("none"));
  }
  if (args.size() == 1 && args[0].text == "ready") return Value(store.IsReady());
  if (args.size() == 2 && args[0].text == "purchases") return Value(store.PurchaseCount(args[1].text));
  return Failure{kExpressionUsage};
}

}  // namespace

std::optional<Result<void>> RunStoreCommand(std::string_view command, const std::vector<Token>& args) {
  if (command == "store") return Store(args);
  return std::nullopt;
}

std::optional<Result<Value>> EvaluateStoreExpression(std::string_view head, const std::vector<Token>& args) {
  if (head == "store") return StoreExpression(args);
  return std::nullopt;
}

}  // namespace app
