// Application services: pause notifications, screen, quality, URLs, quit,
// identity. Headless they are recorded so tests can read them back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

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
  bool paused = false;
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
  std::string lastOpenedUrl;
  std::vector<std::string> openedUrls;
  bool launchBrowser = false;  // desktop: hand safe URLs to xdg-open
};

namespace Application {
// Sends OnApplicationPause(paused) to every awake component on an active object.
void SetPaused(bool paused);
bool isPaused();
// Opens http, https and market addresses only; never through a shell.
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

// True when the address may be opened: http, https or market scheme.
bool IsOpenableUrl(std::string_view url);

}  // namespace engine
