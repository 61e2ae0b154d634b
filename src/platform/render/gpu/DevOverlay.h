// The developer's overlay (Dear ImGui), off until F1: the frame time graph,
// the tree of live objects (a click selects one), the inspector with the
// selected object's components and their reflected fields, editable in
// place, and the ads inspector. Dear ImGui and what it needs on the GPU are
// made the first time it shows (a frame's stall once, for a developer), not
// with it: a player who never presses F1 keeps its 1 to 1.5 MB; hidden, it
// draws nothing.
#pragma once

#include <array>
#include <chrono>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/render/DevAdsInspector.h"
#include "platform/render/DevInspector.h"
#include "platform/render/gpu/DevAdsWindow.h"
#include "platform/render/gpu/DevFieldTable.h"

namespace engine {

class GameObject;
class GlWindow;

class DevOverlay {
 public:
  static constexpr int kFrameHistory = 240;

  DevOverlay(Engine& engine, GlWindow& window);
  ~DevOverlay();
  DevOverlay(const DevOverlay&) = delete;
  DevOverlay& operator=(const DevOverlay&) = delete;

  void Toggle();
  bool visible() const { return visible_; }
  // The SDL_Event to the overlay; true when it keeps it from the game.
  bool Observe(const void* sdlEvent);
  // Records the frame's length, and draws the overlay over the frame when shown.
  void Draw(double frameSeconds);

 private:
  static constexpr int kRefreshParts = 3;  // the tree's roots, the selection, the ads
  void StartImGui();
  void DrawPanels();
  void DrawSceneLoader();
  void RefreshViews();
  void RefreshPart(int part);
  void DrawFrameTimes();
  void DrawSceneTree();
  bool PastView(size_t rowsLeft);
  void DrawObject(GameObject* object);
  void DrawInspector();
  void DrawComponents();
  void DrawClassWide();

  Engine& engine_;
  GlWindow& window_;
  bool visible_ = false;
  bool started_ = false;  // Dear ImGui's context and GPU objects exist
  std::array<float, kFrameHistory> frameMs_{};
  int next_ = 0;
  float overlayMs_ = 0;  // what drawing the overlay itself took, last frame

  DevInspector inspector_;
  DevAdsInspector ads_;
  // What the panels show, read again ten times a second (at once after an
  // edit or a new selection): reading every field each frame costs more
  // than drawing them.
  std::chrono::steady_clock::time_point nextRefresh_{};
  int nextPart_ = 0;
  bool stale_ = true;
  std::vector<DevField> objectFields_;
  std::vector<DevComponentView> components_;
  std::vector<DevClassView> classes_;
  DevAdsView adsView_;
  float viewBottom_ = 0;
  std::vector<Ref<GameObject>> roots_;  // the tree's top objects (a city has thousands of objects)

  DevFieldTable objectTable_;
  DevFieldTable componentTable_;
  DevFieldTable classTable_;
  DevAdsWindow adsWindow_;
};

}  // namespace engine
