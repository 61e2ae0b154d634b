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
class Icon;
class Text;
enum class IconShape;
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

// The theme (docs/art-style.md): panels rounded by 12 with a 2-unit dark
// edge, buttons rounded by 8 (12 when 80 or taller) with a darker edge.
constexpr float kPanelRadius = 12;
void StylePanel(engine::Image* image, engine::Color color);
void StyleButton(engine::Image* image);
// An opaque panel for text to lie on, styled.
engine::Image* AddPanelBox(engine::GameObject* parent, const std::string& name, const UiBox& box, engine::Color color);
// A label in the display face, for screen titles.
engine::Text* AddTitle(engine::GameObject* parent, const std::string& name, const UiBox& box, const std::string& text,
                       int fontSize);
// One of the interface's icons, outlined in the panel edge's colour.
engine::Icon* AddIcon(engine::GameObject* parent, const std::string& name, const UiBox& box, engine::IconShape shape,
                      engine::Color color);

// An icon on a button, its caption moved aside: left of the caption, or
// above it on a tall card. Added as the button's last child.
engine::Icon* AddButtonIcon(engine::Button* button, engine::IconShape shape, bool above = false);

// The chosen option's mark: a coin-yellow ring just outside its parent, so
// the option's own caption stays as readable as the others'.
engine::Image* AddSelectionRing(engine::GameObject* parent, const std::string& name);

// A screen that covers its parent with a dimmed backdrop; hidden when built.
engine::GameObject* AddScreen(engine::GameObject* parent, const std::string& name);

}  // namespace scenes
