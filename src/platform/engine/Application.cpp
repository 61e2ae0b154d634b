#include "platform/engine/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

extern char** environ;

namespace engine {

namespace {
ApplicationState& State() { return Engine::Current().app(); }

// Hands the address to the desktop's opener as one argument; no shell.
void LaunchBrowser(const std::string& url) {
  const char* argv[] = {"xdg-open", url.c_str(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
    Debug::LogWarning("OpenURL: xdg-open is not available");
    return;
  }
  // Reap it without blocking the frame for long: xdg-open returns at once.
  int status = 0;
  waitpid(pid, &status, 0);
}
}  // namespace

bool IsOpenableUrl(std::string_view url) {
  const auto colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  std::string scheme(url.substr(0, colon));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  if (scheme != "http" && scheme != "https" && scheme != "market") return false;
  return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

namespace Application {
void SetPaused(bool paused) { Engine::Current().SendApplicationPause(paused); }
bool isPaused() { return State().paused; }

void OpenURL(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    Debug::LogWarning("OpenURL: refused an address that is not http, https or market: \"" + std::string(url) +
                      "\"");
    return;
  }
  auto& state = State();
  state.lastOpenedUrl = std::string(url);
  state.openedUrls.push_back(state.lastOpenedUrl);
  if (state.launchBrowser) LaunchBrowser(state.lastOpenedUrl);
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
