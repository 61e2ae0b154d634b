// The start-up scene "Splash": the timed loading bar that offers the app-open
// ad and then loads the main menu, the ads manager's loading overlay and the
// promotion feed's fetch (GetSplashLink). The
// persistent start-up objects are made once per run before it
// (scenes::CreatePersistentObjects), not by it.
#pragma once

namespace scenes {

inline constexpr const char* kSplashScene = "Splash";

// Builds the scene's objects; call while the scene is being built.
void BuildSplashScene();

}  // namespace scenes
