// Application services: pause notifications, screen, quality, URLs, quit,
// identity. Headless they are recorded so tests can read them back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/OpenerProcesses.h"
#include "platform/engine/QualityPreset.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// Screen.sleepTimeout values.
namespace SleepTimeout {
inline constexpr int NeverSleep = -1;
inline constexpr int SystemSetting = -2;
}  // namespace SleepTimeout

// What the platform reports of the network.
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

struct ApplicationState {
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  // In the background: OnApplicationPause(true) was sent and no game frame
  // runs. The app is there while the player sent it away or a full-screen
  // ad covers it.
  bool paused = false;
  bool pausedByPlayer = false;
  bool coveredByAd = false;
  bool quitRequested = false;
  int sleepTimeout = SleepTimeout::SystemSetting;
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
  int qualityLevel = 5;
  // Window size in pixels; headless it is the UI's reference resolution.
  int screenWidth = 1920;
  int screenHeight = 1080;
  std::vector<QualityPreset> qualityPresets = DefaultQualityPresets();
  std::string identifier = "com.crustcourier.game";
  std::string version = "0.1.0";
  // Every address handed to OpenURL and allowed, as the game gave it.
  std::string lastOpenedUrl;
  std::vector<std::string> openedUrls;
  // The program each allowed address is handed to (the desktop sets
  // "xdg-open"); empty, as headless and in scenarios: only recorded.
  std::string urlOpener;
  OpenerProcesses openers;
};

namespace Application {
// The player sends the app to the background / brings it back (window
// focus, `app pause`). Going and coming back sends OnApplicationPause to
// every awake component on an active object; a request that changes
// nothing sends nothing.
void SetPaused(bool paused);
// A full-screen ad opened over the app / closed: the app goes to the
// background and comes back as with SetPaused (both must let it come back).
void SetCoveredByAd(bool covered);
// In the background: no game frame runs (Engine::Frame runs a background frame).
bool isPaused();
// Records http, https and market addresses (refusing others with a log
// line) and hands them to the opener when there is one, as UrlPolicy
// allows: one argument, no shell, store links as the store's web page.
void OpenURL(std::string_view url);
void Quit();
bool quitRequested();
NetworkReachability internetReachability();
const std::string& identifier();
const std::string& version();
}  // namespace Application

namespace Screen {
int sleepTimeout();
void SetSleepTimeout(int value);
ScreenOrientation orientation();
void SetOrientation(ScreenOrientation orientation);
}  // namespace Screen

namespace QualitySettings {
int GetQualityLevel();
// Out-of-range levels are clamped to the presets.
void SetQualityLevel(int level);
std::vector<std::string> names();
// The preset of the current level.
const QualityPreset& current();
}  // namespace QualitySettings

// True when the address may be opened (UrlPolicy::ForOpener allows it).
bool IsOpenableUrl(std::string_view url);

}  // namespace engine
