/*
 * Replays the latest pass of recorded controls as Dear ImGui widgets in one undecorated,
 * see-through window pinned near the top left corner. Each control gets a copy of its value; when
 * the widget reports a change, the new value goes back to the pass under the control's index.
 */
#include "platform/render/gpu/GuiPassWindow.h"

#include <imgui.h>

#include <algorithm>
#include <string>

#include "platform/engine/ImmediateGui.h"

namespace engine {

namespace {

constexpr float kDefaultFontSize = 13;

void SetWidth(const GuiControl& control) {
  if (control.width > 0) ImGui::SetNextItemWidth(control.width);
}

void DrawLabel(const GuiControl& control) {
  ImGui::SetWindowFontScale(static_cast<float>(control.style.fontSize) / kDefaultFontSize);
  const Color c = control.style.textColor;
  if (control.width > 0) ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + control.width);
  ImGui::TextColored(ImVec4(c.r, c.g, c.b, c.a), "%s", control.text.c_str());
  if (control.width > 0) ImGui::PopTextWrapPos();
  ImGui::SetWindowFontScale(1);
}

// The value the player set this frame, if any.
bool DrawValueControl(const GuiControl& control, float& value) {
  SetWidth(control);
  switch (control.kind) {
    case GuiControlKind::HorizontalScrollbar: {
      const float low = std::min(control.low, control.high);
      // The value is the thumb's near edge, so it stops one thumb short of the end: 0 to 10 with a
      // thumb of 2 slides over 0 to 8. Swapped ends are put in order first, and a thumb longer
      // than the range leaves high equal to low.
      const float high = std::max(low, std::max(control.low, control.high) - control.thumbSize);
      return ImGui::SliderFloat("##value", &value, low, high, "%.2f");
    }
    case GuiControlKind::Toggle: {
      bool on = value != 0;
      const bool changed = ImGui::Checkbox(control.text.c_str(), &on);
      value = on ? 1.0f : 0.0f;
      return changed;
    }
    // The value is 1 whether or not the button was pressed; it counts only when the press makes
    // this return true.
    case GuiControlKind::Button: value = 1; return ImGui::Button(control.text.c_str());
    case GuiControlKind::Label: DrawLabel(control); return false;
  }
  return false;
}

}  // namespace

void DrawGuiPass(ImmediateGui& gui) {
  const auto& pass = gui.latestPass();
  if (pass.empty()) return;
  ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_Always);
  ImGui::SetNextWindowBgAlpha(0.25f);
  const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                                 ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
                                 ImGuiWindowFlags_NoNav;
  if (ImGui::Begin("##immediate-gui", nullptr, flags)) {
    for (size_t i = 0; i < pass.size(); ++i) {
      // The sliders share the label "##value" and buttons may share a text, so the index keeps
      // their ImGui identities apart.
      ImGui::PushID(static_cast<int>(i));
      float value = pass[i].value;
      if (DrawValueControl(pass[i], value)) gui.Change(i, value);
      ImGui::PopID();
    }
  }
  // ImGui wants End after Begin even when Begin returned false.
  ImGui::End();
}

}  // namespace engine
