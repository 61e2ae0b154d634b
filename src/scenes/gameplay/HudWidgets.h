// Building blocks of the gameplay HUD: panels, labels, images and buttons
// laid out on the 1920x1080 canvas. A button's press calls a registered
// operation of its target by name, as the scene's bindings do, so every
// press is visible to reflection and to the scenario runner.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/ui/Image.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace scenes {

// How far below the canvas's top edge the HUD's top row is centred: the small
// banners of a level take the top corners (131 units high on a phone), and a
// control under one could not be pressed.
constexpr float kBelowTopBanners = 200;

// Where a widget sits in its parent: the parent's point `anchor` (fractions,
// 0,0 bottom-left) plus `offset`, the widget's centre there, `size` wide.
struct UiBox {
  engine::Vector2 anchor{0.5f, 0.5f};
  engine::Vector2 offset{0, 0};
  engine::Vector2 size{100, 100};
  bool stretch = false;  // covers the whole parent rect instead
};

// The whole parent rect.
UiBox Stretch();

engine::GameObject* AddPanel(engine::GameObject* parent, const std::string& name, const UiBox& box);
engine::Image* AddImage(engine::GameObject* parent, const std::string& name, const UiBox& box, engine::Color color);
engine::Text* AddLabel(engine::GameObject* parent, const std::string& name, const UiBox& box, const std::string& text,
                       int fontSize);

// A button with its caption as child 0 and no binding yet.
engine::Button* AddPlainButton(engine::GameObject* parent, const std::string& name, const UiBox& box,
                               const std::string& caption);
// The same, where `operation` (with text `args`) of `target` runs on every press.
engine::Button* AddButton(engine::GameObject* parent, const std::string& name, const UiBox& box,
                          const std::string& caption, engine::Component* target, const std::string& operation,
                          const std::vector<std::string>& args = {});

// A screen that covers its parent with a dimmed backdrop; hidden when built.
engine::GameObject* AddScreen(engine::GameObject* parent, const std::string& name);

}  // namespace scenes
