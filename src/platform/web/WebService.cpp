/*
 * Start gives each request an id and a waiting entry, then either stores an answer known in
 * advance or submits the job to RealWeb. DeliverFinished, run by WebPump at a frame start, matches
 * answers to entries and completes the requests. The mode, limits, rules and counts live in one
 * main-thread State that ResetStatics replaces.
 */
#include "platform/web/WebService.h"

#include <map>
#include <optional>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/web/ImageDecode.h"
#include "platform/web/RealWeb.h"
#include "platform/web/WebAddress.h"
#include "platform/web/WebPump.h"

namespace engine {

namespace {

struct SimulatedAnswer {
  long status = 0;
  std::string body;
};

// A request waiting for its answer; `due` is used by simulated ones only.
struct Waiting {
  // Weak, so waiting doesn't keep a request alive: once its owners let go, the answer is discarded
  // and the entry still goes away.
  std::weak_ptr<WebRequest> request;
  double due = 0;
  std::optional<WebResult> answer;  // known in advance: simulated, or refused
};

// Main thread only.
struct State {
  WebMode mode = WebMode::Simulated;
  WebLimits limits;
  std::map<std::string, std::optional<SimulatedAnswer>, std::less<>> rules;  // nullopt: a network error
  std::map<std::string, int, std::less<>> counts;
  std::map<uint64_t, Waiting> waiting;
  uint64_t nextId = 1;
};

State& S() {
  static State state;
  return state;
}

// The worker thread starts with the first real request, never before.
bool curlStarted = false;

// Without an engine the clock stands at 0, so a simulated answer, due at 0.1, doesn't fall due
// until an engine runs.
double Now() {
  Engine* engine = Engine::TryCurrent();
  return engine ? engine->time().unscaledTime : 0.0;
}

// With no engine to ask, the network counts as reachable.
bool NetworkReachable() {
  Engine* engine = Engine::TryCurrent();
  return !engine || engine->app().reachability != NetworkReachability::NotReachable;
}

WebResult Failed(std::string error) { return WebResult{std::move(error), 0, {}, {}}; }

// Worked out when the request starts: later changes to the rules, limits or reachability don't
// alter an answer already waiting.
WebResult SimulatedResult(const std::string& url, WebContent content) {
  if (!NetworkReachable()) return Failed("network error: the network is not reachable");
  const auto rule = S().rules.find(url);
  // An address without a rule and one set to fail end the same way.
  if (rule == S().rules.end() || !rule->second)
    return Failed("network error: no answer from " + WebAddress::ForLog(url));
  const WebLimits& limits = S().limits;
  const size_t cap = content == WebContent::Image ? limits.maxImageBytes : limits.maxTextBytes;
  if (rule->second->body.size() > cap)
    return Failed("refused: the body is larger than " + std::to_string(cap) + " bytes");
  WebResult result{{}, rule->second->status, rule->second->body, {}};
  // A body that doesn't decode sets the error, even under status 200.
  if (content == WebContent::Image) DecodeImageInto(result, limits.maxImageSide, url);
  return result;
}

void Answer(const Waiting& waiting, WebResult result) {
  auto request = waiting.request.lock();
  if (!request) return;
  if (!result.error.empty()) Debug::Log("web: " + WebAddress::ForLog(request->url()) + ": " + result.error);
  request->Complete(std::move(result));
}

}  // namespace

std::shared_ptr<WebRequest> WebService::Start(const std::string& url, WebContent content) {
  auto request = std::make_shared<WebRequest>(url, content);
  State& state = S();
  // Counted before the address check, so refused requests are included.
  ++state.counts[url];
  WebPump::EnsureForCurrentEngine();
  const uint64_t id = state.nextId++;
  Waiting waiting{request, Now() + kSimulatedSeconds, std::nullopt};
  if (auto allowed = WebAddress::CheckRequestable(url); !allowed) {
    waiting.answer = Failed("refused: " + allowed.error());
    // Due at once, but still handed over by DeliverFinished, so a caller never gets a request that
    // is already done.
    waiting.due = Now();
  } else if (state.mode == WebMode::Simulated) {
    waiting.answer = SimulatedResult(url, content);
  } else {
    curlStarted = true;
    // The entry is added only after this call. That is in time even for a quick transfer, since
    // answers are matched in DeliverFinished on this same thread.
    RealWeb::Instance().Submit({id, url, content, state.limits});
  }
  state.waiting.emplace(id, std::move(waiting));
  return request;
}

void WebService::DeliverFinished() {
  State& state = S();
  if (state.waiting.empty()) return;
  const double now = Now();
  for (auto it = state.waiting.begin(); it != state.waiting.end();) {
    // Real transfers have no stored answer and are passed over here. The small margin keeps
    // rounding in the summed frame times from delaying an answer by a frame.
    if (it->second.answer && now + 1e-9 >= it->second.due) {
      Answer(it->second, std::move(*it->second.answer));
      it = state.waiting.erase(it);
    } else {
      ++it;
    }
  }
  // Asking for the instance earlier would create the real network in runs that never use it.
  if (!curlStarted) return;
  for (auto& finished : RealWeb::Instance().TakeFinished()) {
    auto found = state.waiting.find(finished.id);
    if (found == state.waiting.end()) continue;  // from before a reset
    Answer(found->second, std::move(finished.result));
    state.waiting.erase(found);
  }
}

int WebService::pending() { return static_cast<int>(S().waiting.size()); }

bool WebService::WaitForNetwork(long timeoutMs) {
  // Returns false at once when no real request was ever made, instead of sitting out the time-out.
  return curlStarted && RealWeb::Instance().WaitForFinished(timeoutMs);
}

void WebService::UseMode(WebMode mode) { S().mode = mode; }
WebMode WebService::mode() { return S().mode; }
void WebService::SetLimits(const WebLimits& limits) { S().limits = limits; }
WebLimits WebService::limits() { return S().limits; }

void WebService::SetSimulatedResponse(const std::string& url, long status, std::string body) {
  S().rules[url] = SimulatedAnswer{status, std::move(body)};
}

// The rule stays in the map as nullopt, replacing any answer set before.
void WebService::SetSimulatedError(const std::string& url) { S().rules[url] = std::nullopt; }

int WebService::requests(std::string_view url) {
  const auto found = S().counts.find(url);
  return found == S().counts.end() ? 0 : found->second;
}

void WebService::ResetStatics() {
  // If the last run used ids 1 to 3, the next one starts at 4, so a late answer for 2 finds no
  // entry in DeliverFinished. Restarting at 1 could give it to a new request.
  const uint64_t nextId = S().nextId;  // ids stay unique, so late answers of the last run are dropped
  S() = State{};
  S().nextId = nextId;
}

}  // namespace engine
