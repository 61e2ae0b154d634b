// The immediate-mode interface: components that registered a drawer lay out
// labels, scrollbars, toggles and buttons once per frame, one below the
// other. Every pass is recorded (kind, text, value in drawing order), so the
// window draws exactly what was recorded and tests read it headless. A
// control is changed by naming it for the next pass (Change), which is how
// the window's clicks and the tests act on it.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

class Identity;

enum class GuiControlKind { Label, Button, Toggle, HorizontalScrollbar };

struct GuiStyle {
  int fontSize = 13;
  Color textColor{1, 1, 1, 1};
};

struct GuiControl {
  GuiControlKind kind = GuiControlKind::Label;
  std::string text;  // labels, buttons and toggles
  float value = 0;   // scrollbars; toggles 0 or 1
  float thumbSize = 0;
  float low = 0, high = 0;  // a scrollbar's range
  float width = 0;          // 0: as wide as the text
  GuiStyle style;
};

class ImmediateGui {
 public:
  using Drawer = std::function<void()>;

  // One drawer per owner, run in the order they were added.
  void AddDrawer(const Identity* owner, Drawer drawer);
  void RemoveDrawer(const Identity* owner);

  // Runs every drawer and keeps what they drew as the latest pass.
  void RunPass();
  const std::vector<GuiControl>& latestPass() const { return latest_; }

  // Controls, only while a pass runs (outside one they are logged and ignored).
  void Label(std::string_view text, const GuiStyle& style = {}, float width = 0);
  // The value after this frame's input: a pending change, kept within
  // low..high - thumbSize, or `value` as given.
  float HorizontalScrollbar(float value, float thumbSize, float low, float high, float width = 0);
  bool Toggle(bool value, std::string_view text, float width = 0);
  bool Button(std::string_view text, float width = 0);

  // The control at `index` of the next pass takes `value` (a toggle reads
  // non-zero as on, a button any value as pressed).
  void Change(size_t index, float value);

  // How many labels, toggles and buttons of the latest pass show a text containing `text`.
  int CountShowing(std::string_view text) const;
  // The first scrollbar or toggle of the latest pass after the first label containing `text`.
  std::optional<size_t> ValueControlAfter(std::string_view text) const;

 private:
  struct Registration {
    const Identity* owner;
    Drawer drawer;
  };
  std::optional<float> TakeChange(GuiControlKind kind);
  GuiControl& Record(GuiControl control);

  std::vector<Registration> drawers_;
  std::vector<GuiControl> building_;
  std::vector<GuiControl> latest_;
  std::vector<std::pair<size_t, float>> changes_;
  bool inPass_ = false;
};

// The current engine's interface, for game code's OnGUI.
namespace GUILayout {
void Label(std::string_view text, const GuiStyle& style = {}, float width = 0);
float HorizontalScrollbar(float value, float thumbSize, float low, float high, float width = 0);
bool Toggle(bool value, std::string_view text, float width = 0);
bool Button(std::string_view text, float width = 0);
}  // namespace GUILayout

}  // namespace engine
