#include "platform/engine/ImmediateGui.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace engine {

void ImmediateGui::AddDrawer(const Identity* owner, Drawer drawer) {
  RemoveDrawer(owner);
  drawers_.push_back({owner, std::move(drawer)});
}

void ImmediateGui::RemoveDrawer(const Identity* owner) {
  std::erase_if(drawers_, [owner](const Registration& r) { return r.owner == owner; });
}

void ImmediateGui::RunPass() {
  building_.clear();
  inPass_ = true;
  // A drawer may remove drawers (its own component disabled from its OnGUI).
  const auto drawers = drawers_;
  for (const auto& registration : drawers) {
    const bool stillThere = std::any_of(drawers_.begin(), drawers_.end(),
                                        [&](const Registration& r) { return r.owner == registration.owner; });
    if (!stillThere) continue;
    try {
      registration.drawer();
    } catch (const std::exception& e) {
      Debug::LogError(std::string("OnGUI threw: ") + e.what());
    }
  }
  inPass_ = false;
  changes_.clear();
  latest_ = std::move(building_);
  building_.clear();
}

std::optional<float> ImmediateGui::TakeChange(GuiControlKind kind) {
  const size_t index = building_.size();
  for (const auto& [at, value] : changes_)
    if (at == index && (latest_.size() <= index || latest_[index].kind == kind)) return value;
  return std::nullopt;
}

GuiControl& ImmediateGui::Record(GuiControl control) {
  building_.push_back(std::move(control));
  return building_.back();
}

void ImmediateGui::Label(std::string_view text, const GuiStyle& style, float width) {
  if (!inPass_) {
    Debug::LogWarning("GUILayout.Label outside an immediate-mode pass: ignored");
    return;
  }
  Record({GuiControlKind::Label, std::string(text), 0, 0, 0, 0, width, style});
}

float ImmediateGui::HorizontalScrollbar(float value, float thumbSize, float low, float high, float width) {
  if (!inPass_) {
    Debug::LogWarning("GUILayout.HorizontalScrollbar outside an immediate-mode pass: ignored");
    return value;
  }
  if (auto changed = TakeChange(GuiControlKind::HorizontalScrollbar)) {
    const float lowest = std::min(low, high);
    const float highest = std::max(lowest, std::max(low, high) - thumbSize);
    value = std::clamp(*changed, lowest, highest);
  }
  Record({GuiControlKind::HorizontalScrollbar, {}, value, thumbSize, low, high, width, {}});
  return value;
}

bool ImmediateGui::Toggle(bool value, std::string_view text, float width) {
  if (!inPass_) {
    Debug::LogWarning("GUILayout.Toggle outside an immediate-mode pass: ignored");
    return value;
  }
  if (auto changed = TakeChange(GuiControlKind::Toggle)) value = *changed != 0;
  Record({GuiControlKind::Toggle, std::string(text), value ? 1.0f : 0.0f, 0, 0, 1, width, {}});
  return value;
}

bool ImmediateGui::Button(std::string_view text, float width) {
  if (!inPass_) {
    Debug::LogWarning("GUILayout.Button outside an immediate-mode pass: ignored");
    return false;
  }
  const bool pressed = TakeChange(GuiControlKind::Button).has_value();
  Record({GuiControlKind::Button, std::string(text), 0, 0, 0, 0, width, {}});
  return pressed;
}

void ImmediateGui::Change(size_t index, float value) { changes_.emplace_back(index, value); }

int ImmediateGui::CountShowing(std::string_view text) const {
  return static_cast<int>(std::count_if(latest_.begin(), latest_.end(), [&](const GuiControl& c) {
    return c.kind != GuiControlKind::HorizontalScrollbar && c.text.find(text) != std::string::npos;
  }));
}

std::optional<size_t> ImmediateGui::ValueControlAfter(std::string_view text) const {
  size_t i = 0;
  while (i < latest_.size() &&
         !(latest_[i].kind == GuiControlKind::Label && latest_[i].text.find(text) != std::string::npos))
    ++i;
  for (++i; i < latest_.size(); ++i)
    if (latest_[i].kind == GuiControlKind::HorizontalScrollbar || latest_[i].kind == GuiControlKind::Toggle) return i;
  return std::nullopt;
}

namespace GUILayout {
void Label(std::string_view text, const GuiStyle& style, float width) {
  Engine::Current().gui().Label(text, style, width);
}
float HorizontalScrollbar(float value, float thumbSize, float low, float high, float width) {
  return Engine::Current().gui().HorizontalScrollbar(value, thumbSize, low, high, width);
}
bool Toggle(bool value, std::string_view text, float width) { return Engine::Current().gui().Toggle(value, text, width); }
bool Button(std::string_view text, float width) { return Engine::Current().gui().Button(text, width); }
}  // namespace GUILayout

}  // namespace engine
