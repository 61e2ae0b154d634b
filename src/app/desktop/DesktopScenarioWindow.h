// Scenario files played in the game's window (`--window --script`): each
// file's app run gets its own renderer on the one window, every frame the
// run makes is drawn, and the window's events are drained after it. The
// player's input never reaches the game and the clock stays the virtual
// one, so a file plays exactly as it does headless; closing the window (or
// Ctrl+C) stops the run.
#pragma once

#include <memory>
#include <string>

#include "app/ScenarioWindow.h"
#include "platform/engine/Engine.h"

namespace engine {
class GlWindow;
class GlyphAtlas;
class Renderer;
class SdlInput;
}  // namespace engine

namespace app {

class DesktopScenarioWindow : public ScenarioWindow, private engine::FrameHook {
 public:
  explicit DesktopScenarioWindow(engine::GlWindow& window);
  ~DesktopScenarioWindow() override;
  DesktopScenarioWindow(const DesktopScenarioWindow&) = delete;
  DesktopScenarioWindow& operator=(const DesktopScenarioWindow&) = delete;

  void Attach(GameApp& app) override;
  void Detach() override;
  std::string stopReason() const override { return stopReason_; }
  engine::Result<ScenarioShot> SaveScreenshot(const std::filesystem::path& path) override;

  // Frames drawn into the window so far, over every file.
  uint64_t framesShown() const { return framesBefore_ + CurrentFrames(); }

 private:
  void Render() override;
  void BackgroundRender() override { Render(); }
  void DrainEvents();
  uint64_t CurrentFrames() const;
  size_t UiTriangles() const;

  engine::GlWindow& window_;
  std::unique_ptr<engine::GlyphAtlas> glyphs_;  // to count the UI's text as the renderer lays it out
  engine::Engine* engine_ = nullptr;
  std::unique_ptr<engine::Renderer> renderer_;
  std::unique_ptr<engine::SdlInput> input_;
  std::string stopReason_;
  uint64_t framesBefore_ = 0;
};

}  // namespace app
