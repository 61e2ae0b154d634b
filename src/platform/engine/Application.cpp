/*
 * Application services as free functions over the current Engine's ApplicationState, which is
 * fetched anew through State() rather than cached. Pause requests set one of two flags and share
 * SendIfChanged; OpenURL filters an address through UrlPolicy, records it and may launch an
 * opener.
 */
#include "platform/engine/Application.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/UrlPolicy.h"

namespace engine {

namespace {
ApplicationState& State() { return Engine::Current().app(); }

// Either flag alone keeps the app away. When an ad over a player-paused app closes, away stays
// true and equal to paused, so nothing is sent until the player returns too.
void SendIfChanged() {
  const auto& state = State();
  const bool away = state.pausedByPlayer || state.coveredByAd;
  if (away != state.paused) Engine::Current().SendApplicationPause(away);
}
}  // namespace

bool IsOpenableUrl(std::string_view url) { return UrlPolicy::ForOpener(url).ok(); }

namespace Application {
void SetPaused(bool paused) {
  State().pausedByPlayer = paused;
  SendIfChanged();
}
void SetCoveredByAd(bool covered) {
  State().coveredByAd = covered;
  SendIfChanged();
}
bool isPaused() { return State().paused; }

void OpenURL(std::string_view url) {
  auto handed = UrlPolicy::ForOpener(url);
  if (!handed) {
    Debug::LogWarning("OpenURL: refused \"" + UrlPolicy::Printable(url) + "\": " + handed.error());
    return;
  }
  auto& state = State();
  // Recorded before any launch, in the caller's spelling, so a failed or absent opener still
  // leaves the address listed; the opener gets the policy's form, handed.value().
  state.lastOpenedUrl = std::string(url);
  state.openedUrls.push_back(state.lastOpenedUrl);
  if (state.urlOpener.empty()) return;
  if (auto launched = state.openers.Launch(state.urlOpener, handed.value()); !launched)
    Debug::LogWarning("OpenURL: " + launched.error() + " (for \"" + UrlPolicy::Printable(handed.value()) + "\")");
}

void Quit() { State().quitRequested = true; }
bool quitRequested() { return State().quitRequested; }
NetworkReachability internetReachability() { return State().reachability; }
const std::string& identifier() { return State().identifier; }
const std::string& version() { return State().version; }
}  // namespace Application

namespace Screen {
int sleepTimeout() { return State().sleepTimeout; }
void SetSleepTimeout(int value) { State().sleepTimeout = value; }
ScreenOrientation orientation() { return State().orientation; }
void SetOrientation(ScreenOrientation orientation) { State().orientation = orientation; }
}  // namespace Screen

namespace QualitySettings {
int GetQualityLevel() { return State().qualityLevel; }
void SetQualityLevel(int level) {
  // With three presets last is 2, so level 7 becomes 2 and -1 becomes 0. The list must not be
  // empty: clamp needs an upper bound of at least 0.
  const int last = static_cast<int>(State().qualityPresets.size()) - 1;
  State().qualityLevel = std::clamp(level, 0, last);
}
std::vector<std::string> names() {
  std::vector<std::string> found;
  for (const auto& preset : State().qualityPresets) found.push_back(preset.name);
  return found;
}
const QualityPreset& current() { return State().qualityPresets.at(State().qualityLevel); }
}  // namespace QualitySettings

}  // namespace engine
