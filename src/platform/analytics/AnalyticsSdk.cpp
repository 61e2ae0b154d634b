/*
 * Records analytics events in memory and in a file, and answers dependency checks later on the
 * main thread. All state sits in one SdkState behind a mutex, which the public methods take for
 * their reads and writes. A check request stores a DependencyCheck with a due time and makes sure
 * a dispatcher object exists; that object's Update calls PumpMainThread, which finishes the due
 * checks and runs the queued continuations. LogEvent writes to the file and the captured list
 * together, and the query methods return copies taken from that state.
 */
#include "platform/analytics/AnalyticsSdk.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <mutex>

#include "platform/analytics/AnalyticsDispatcher.h"
#include "platform/analytics/DependencyCheck.h"
#include "platform/analytics/EventJson.h"
#include "platform/analytics/JsonLinesFile.h"
#include "platform/analytics/MainThreadQueue.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace engine {

namespace {

constexpr double kDefaultCheckDelay = 0.1;
// Headless frames add up 1/60 s steps; a check due at 0.1 s must not miss
// the frame that reaches it by a rounding error.
constexpr double kDueSlack = 1e-9;
constexpr std::chrono::seconds kDefaultSessionTimeout{30 * 60};

// Both name lookups search this one table, so a name written by one is read back by the other.
constexpr std::array<std::pair<DependencyStatus, std::string_view>, 8> kStatusNames{{
    {DependencyStatus::Available, "Available"},
    {DependencyStatus::UnavailableDisabled, "UnavailableDisabled"},
    {DependencyStatus::UnavailableInvalid, "UnavailableInvalid"},
    {DependencyStatus::UnavailableMissing, "UnavailableMissing"},
    {DependencyStatus::UnavailablePermission, "UnavailablePermission"},
    {DependencyStatus::UnavailableUpdateRequired, "UnavailableUpdateRequired"},
    {DependencyStatus::UnavailableUpdating, "UnavailableUpdating"},
    {DependencyStatus::UnavailableOther, "UnavailableOther"},
}};

// The mutex covers the fields, but PumpMainThread and ResetStatics use mainThread after releasing
// it.
struct SdkState {
  std::mutex mutex;
  std::vector<AnalyticsEvent> events;
  JsonLinesFile file;
  bool collectionEnabled = true;
  std::string userId;
  std::map<std::string, std::string, std::less<>> userProperties;
  std::chrono::seconds sessionTimeout = kDefaultSessionTimeout;
  DependencyStatus checkResult = DependencyStatus::Available;
  double checkDelay = kDefaultCheckDelay;
  int checksRequested = 0;
  std::vector<std::unique_ptr<DependencyCheck>> pendingChecks;
  MainThreadQueue mainThread;
  Ref<AnalyticsDispatcher> dispatcher;
  Engine* dispatcherEngine = nullptr;
};

SdkState& State() {
  // Built on first use, which C++ makes safe even when several threads arrive at once.
  static SdkState state;
  return state;
}

// Seconds since the Unix epoch with their fraction. This is wall-clock time, which can be set
// back, so it is no measure of order or duration.
double UtcNow() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration<double>(now).count();
}

// Main thread. The dispatcher lives in the engine that asked, kept across
// scene loads; a new engine (a new app run) gets its own.
void EnsureDispatcher(SdkState& state, Engine& engine) {
  // Repeated requests in one engine share a dispatcher; the engine pointer is what tells a new run
  // apart.
  if (state.dispatcher && state.dispatcherEngine == &engine) return;
  GameObject* object = GameObject::Create(AnalyticsDispatcher::kObjectName);
  DontDestroyOnLoad(object);
  state.dispatcher = object->AddComponent<AnalyticsDispatcher>();
  state.dispatcherEngine = &engine;
}

}  // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
  for (const auto& [value, name] : kStatusNames)
    if (value == status) return name;
  return "UnavailableOther";
}

std::optional<DependencyStatus> ParseDependencyStatus(std::string_view name) {
  // The match is exact, including case: "available" gives nullopt.
  for (const auto& [value, text] : kStatusNames)
    if (text == name) return value;
  return std::nullopt;
}

const AnalyticsParameter* AnalyticsEvent::Find(std::string_view parameter) const {
  const auto it = std::find_if(parameters.begin(), parameters.end(),
                               [&](const AnalyticsParameter& p) { return p.name == parameter; });
  // The first parameter of that name wins. The pointer leads into this event's own vector, so it
  // must not outlive the event or a change to its parameters.
  return it == parameters.end() ? nullptr : &*it;
}

void AnalyticsSdk::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) {
  // Without an engine there is no clock to set a due time from, so the continuation is dropped and
  // the request is not counted.
  Engine* engine = Engine::TryCurrent();
  if (!engine) {
    Debug::LogError("analytics: the dependency check needs a running engine to answer on; it never will");
    return;
  }
  auto& state = State();
  std::lock_guard lock(state.mutex);
  ++state.checksRequested;
  EnsureDispatcher(state, *engine);
  // The delay is read now: a check asked for at 12.0 with a delay of 0.1 is due at 12.1, and a
  // later SetCheckDelay does not move it.
  const double due = engine->time().unscaledTime + state.checkDelay;
  state.pendingChecks.push_back(
      std::make_unique<DependencyCheck>(state.checkResult, due, std::move(continuation), state.mainThread));
}

void AnalyticsSdk::PumpMainThread(double unscaledNow) {
  auto& state = State();
  std::vector<std::unique_ptr<DependencyCheck>> due;
  {
    // Due checks are only moved out under the lock; finishing them waits until it is released.
    std::lock_guard lock(state.mutex);
    auto& pending = state.pendingChecks;
    for (auto it = pending.begin(); it != pending.end();) {
      if ((*it)->dueTime() <= unscaledNow + kDueSlack) {
        due.push_back(std::move(*it));
        // erase already returns the next element, so only the other branch advances. Both lists
        // keep the order of the requests.
        it = pending.erase(it);
      } else {
        ++it;
      }
    }
  }
  // Finishing comes before RunAll, so a continuation queued by then runs in this same pump and not
  // a frame later.
  for (auto& check : due) check->Finish();
  // Continuations call back into the SDK, so they run without its lock.
  state.mainThread.RunAll();
}

void AnalyticsSdk::SetAnalyticsCollectionEnabled(bool enabled) {
  std::lock_guard lock(State().mutex);
  State().collectionEnabled = enabled;
}

void AnalyticsSdk::SetUserProperty(std::string_view name, std::string_view value) {
  std::lock_guard lock(State().mutex);
  // A second value under the same name replaces the first.
  State().userProperties[std::string(name)] = std::string(value);
}

void AnalyticsSdk::SetUserId(std::string_view id) {
  std::lock_guard lock(State().mutex);
  State().userId = std::string(id);
}

void AnalyticsSdk::SetSessionTimeoutDuration(std::chrono::seconds timeout) {
  std::lock_guard lock(State().mutex);
  State().sessionTimeout = timeout;
}

void AnalyticsSdk::LogEvent(std::string_view name) { LogEvent(name, {}); }

void AnalyticsSdk::LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  // An event logged while collection is off is dropped from both file and memory, and turning
  // collection on again does not bring it back.
  if (!state.collectionEnabled) return;
  AnalyticsEvent event{UtcNow(), std::string(name), std::move(parameters), state.userId};
  // The line must be made before the event is moved into the list, which would leave nothing
  // reliable to write. One lock over both steps keeps file and list in the same order.
  state.file.Append(EventToJsonLine(event));
  state.events.push_back(std::move(event));
}

void AnalyticsSdk::UseEventFile(const std::filesystem::path& path) {
  std::lock_guard lock(State().mutex);
  State().file.Open(path);
}

void AnalyticsSdk::SetCheckResult(DependencyStatus status) {
  std::lock_guard lock(State().mutex);
  State().checkResult = status;
}

void AnalyticsSdk::SetCheckDelay(double seconds) {
  std::lock_guard lock(State().mutex);
  // A negative delay counts as 0, which makes a check due at the very time it is asked for.
  State().checkDelay = std::max(0.0, seconds);
}

std::vector<AnalyticsEvent> AnalyticsSdk::CapturedEvents() {
  std::lock_guard lock(State().mutex);
  // Returns a copy, so the caller can walk it without the lock while other events are logged.
  return State().events;
}

int AnalyticsSdk::CountEvents(std::string_view name) {
  std::lock_guard lock(State().mutex);
  const auto& events = State().events;
  return static_cast<int>(
      std::count_if(events.begin(), events.end(), [&](const AnalyticsEvent& e) { return e.name == name; }));
}

std::optional<AnalyticsEvent> AnalyticsSdk::LatestEvent(std::string_view name) {
  std::lock_guard lock(State().mutex);
  const auto& events = State().events;
  // Searches from the newest end: after A, B, A it finds the third event, not the first.
  const auto it = std::find_if(events.rbegin(), events.rend(), [&](const AnalyticsEvent& e) { return e.name == name; });
  if (it == events.rend()) return std::nullopt;
  return *it;
}

bool AnalyticsSdk::collectionEnabled() {
  std::lock_guard lock(State().mutex);
  return State().collectionEnabled;
}

std::string AnalyticsSdk::userId() {
  std::lock_guard lock(State().mutex);
  return State().userId;
}

std::optional<std::string> AnalyticsSdk::UserPropertyValue(std::string_view name) {
  std::lock_guard lock(State().mutex);
  const auto& properties = State().userProperties;
  // The map's std::less<> comparator lets find take the string_view directly, without building a
  // string.
  const auto it = properties.find(name);
  if (it == properties.end()) return std::nullopt;
  return it->second;
}

std::chrono::seconds AnalyticsSdk::sessionTimeout() {
  std::lock_guard lock(State().mutex);
  return State().sessionTimeout;
}

int AnalyticsSdk::checksRequested() {
  std::lock_guard lock(State().mutex);
  return State().checksRequested;
}

void AnalyticsSdk::ResetStatics() {
  auto& state = State();
  std::vector<std::unique_ptr<DependencyCheck>> abandoned;
  {
    std::lock_guard lock(state.mutex);
    // Swapped out here so that the lock is not held while the checks are destroyed and their
    // workers joined.
    abandoned.swap(state.pendingChecks);
    state.events.clear();
    state.file.Close();
    state.collectionEnabled = true;
    state.userId.clear();
    state.userProperties.clear();
    state.sessionTimeout = kDefaultSessionTimeout;
    state.checkResult = DependencyStatus::Available;
    state.checkDelay = kDefaultCheckDelay;
    state.checksRequested = 0;
  }
  abandoned.clear();  // joins their workers
  // Cleared only after the joins, so that anything a worker queued at the last moment goes too.
  // The dispatcher is left in place, and the next check in the same engine uses it again.
  state.mainThread.Clear();
}

}  // namespace engine
