/*
 * Turns the words after `ads` into calls on the shared AdSimulation instance. The two public
 * functions claim only the word `ads` and pick a handler by args[0], the verb, so a verb with two
 * operands needs three tokens. Commands check their words before they touch the simulation, and
 * some then pass on its own refusal as the Failure. Expressions only read from it and wrap the
 * answer in a Value.
 */
#include "app/ScenarioAds.h"

#include <string>

#include "platform/ads/AdSimulation.h"

namespace app {

using engine::Failure;
using engine::Result;
using engine::Value;
using engine::ads::AdNetwork;
using engine::ads::AdSimulation;

namespace {

// The answer to a missing or unknown verb; a known verb with the wrong number of words gets its
// own shorter usage text.
constexpr const char* kCommandUsage =
    "usage: ads overlay | ads fill|nofill NETWORK UNIT | ads latency SECONDS | ads user close|watch|skip|fail|unknown "
    "| "
    "ads paid VALUE | ads paid-banner UNIT VALUE | ads click UNIT";
constexpr const char* kExpressionUsage =
    "usage: ads showing | ads loads|shows NETWORK UNIT | ads visible|views UNIT | ads initialized NETWORK";

Result<AdNetwork> NetworkArg(const Token& token) {
  auto network = engine::ads::ParseAdNetwork(token.text);
  // Network names are keywords, so a quoted one is refused even when its text matches.
  if (!network || token.quoted) return Failure{"unknown ad network '" + token.text + "' (use primary or secondary)"};
  return *network;
}

Result<int64_t> PaidValueArg(const Token& token) {
  auto value = engine::ParseInteger(token.text);
  // 0 passes, while -1 and a quoted 5 are refused.
  if (!value || token.quoted || *value < 0)
    return Failure{"a paid value is a whole number >= 0, not '" + token.text + "'"};
  return *value;
}

// The simulation reports a refusal as a reason text; an empty text means the action was done.
Result<void> FromSimulation(const std::string& why) {
  if (why.empty()) return {};
  return Failure{why};
}

Result<void> Fill(const std::vector<Token>& args, bool fill) {
  // Two verbs share this function, so the usage text names the one that was typed.
  if (args.size() != 3) return Failure{std::string("usage: ads ") + (fill ? "fill" : "nofill") + " NETWORK UNIT"};
  auto network = NetworkArg(args[1]);
  if (!network) return Failure{network.error()};
  AdSimulation::Instance().SetFill(network.value(), args[2].text, fill);
  return {};
}

Result<void> Latency(const std::vector<Token>& args) {
  if (args.size() != 2) return Failure{"usage: ads latency SECONDS"};
  auto seconds = engine::ParseNumber(args[1].text);
  // Unlike a paid value, the latency may be a fraction such as 0.5.
  if (!seconds || args[1].quoted || *seconds < 0)
    return Failure{"ads latency needs seconds (0 or more), not '" + args[1].text + "'"};
  AdSimulation::Instance().SetLatency(*seconds);
  return {};
}

Result<void> User(const std::vector<Token>& args) {
  if (args.size() != 2) return Failure{"usage: ads user close|watch|skip|fail|unknown"};
  auto action = engine::ads::ParsePlayerAction(args[1].text);
  if (!action || args[1].quoted)
    return Failure{"unknown player action '" + args[1].text + "' (use close, watch, skip, fail or unknown)"};
  // A valid action can still fail here, when the simulation refuses it.
  return FromSimulation(AdSimulation::Instance().PlayerActs(*action));
}

Result<void> Paid(const std::vector<Token>& args) {
  if (args.size() != 2) return Failure{"usage: ads paid VALUE"};
  auto value = PaidValueArg(args[1]);
  if (!value) return Failure{value.error()};
  return FromSimulation(AdSimulation::Instance().ReportPaid(value.value()));
}

Result<void> PaidBanner(const std::vector<Token>& args) {
  if (args.size() != 3) return Failure{"usage: ads paid-banner UNIT VALUE"};
  // The value is the third token because the unit comes before it. The unit's text is passed on as
  // it stands, so an objection to it can only come from the simulation's answer.
  auto value = PaidValueArg(args[2]);
  if (!value) return Failure{value.error()};
  return FromSimulation(AdSimulation::Instance().ReportBannerPaid(args[1].text, value.value()));
}

Result<void> Click(const std::vector<Token>& args) {
  if (args.size() != 2) return Failure{"usage: ads click UNIT"};
  return FromSimulation(AdSimulation::Instance().ClickBanner(args[1].text));
}

Result<void> Ads(const std::vector<Token>& args) {
  // Guards the read of args[0] below.
  if (args.empty()) return Failure{kCommandUsage};
  const std::string& verb = args[0].text;
  if (verb == "fill" || verb == "nofill") return Fill(args, verb == "fill");
  if (verb == "latency") return Latency(args);
  if (verb == "user") return User(args);
  if (verb == "paid") return Paid(args);
  if (verb == "paid-banner") return PaidBanner(args);
  if (verb == "click") return Click(args);
  return Failure{kCommandUsage};
}

// ads loads|shows NETWORK UNIT
Result<Value> RequestCount(const std::vector<Token>& args) {
  if (args.size() != 3) return Failure{"usage: ads " + args[0].text + " NETWORK UNIT"};
  auto network = NetworkArg(args[1]);
  if (!network) return Failure{network.error()};
  const auto& simulation = AdSimulation::Instance();
  // AdsExpression calls this only for loads and shows, so whatever is not loads is shows.
  return Value(args[0].text == "loads" ? simulation.Loads(network.value(), args[2].text)
                                       : simulation.Shows(network.value(), args[2].text));
}

Result<Value> AdsExpression(const std::vector<Token>& args) {
  if (args.empty()) return Failure{kExpressionUsage};
  const std::string& what = args[0].text;
  const auto& simulation = AdSimulation::Instance();
  // The word count is part of the test, so `ads showing now` matches no branch and ends at the
  // general usage text. Only loads and shows check their count in their own function.
  if (what == "showing" && args.size() == 1) return Value(simulation.Showing());
  if (what == "loads" || what == "shows") return RequestCount(args);
  if ((what == "visible" || what == "views") && args.size() == 2)
    return what == "visible" ? Value(simulation.Visible(args[1].text)) : Value(simulation.Views(args[1].text));
  if (what == "initialized" && args.size() == 2) {
    auto network = NetworkArg(args[1]);
    if (!network) return Failure{network.error()};
    return Value(simulation.Initialized(network.value()));
  }
  return Failure{kExpressionUsage};
}

}  // namespace

// The outer optional tells whether the command was claimed, the inner Result whether it worked. A
// mistake in an `ads` command is therefore a Failure and not nullopt, which would send the caller
// looking elsewhere.
std::optional<Result<void>> RunAdsCommand(std::string_view command, const std::vector<Token>& args) {
  if (command == "ads") return Ads(args);
  return std::nullopt;
}

std::optional<Result<Value>> EvaluateAdsExpression(std::string_view head, const std::vector<Token>& args) {
  if (head == "ads") return AdsExpression(args);
  return std::nullopt;
}

}  // namespace app
