/*
 * Creates and styles the widgets that the HUD builders are made of. Each widget goes through
 * AddPanel, which creates the object and lets Place turn a UiBox into anchors; the other functions
 * add an image, text, icon or button to it and apply the theme. The order of calls fixes the child
 * positions that other code looks up. Placing comes before styling, since StyleButton and
 * AddButtonIcon read the size back from the rect.
 */
#include "scenes/gameplay/HudWidgets.h"

#include <algorithm>

#include "platform/ui/Button.h"
#include "platform/ui/Icon.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFade.h"
#include "platform/ui/UiObjects.h"
#include "scenes/ArtPalette.h"

namespace scenes {

namespace {

// Behind a screen that covers the game: the panel edge's blue-black, so
// what lies under it still shows a little.
const engine::Color kBackdrop = palette::WithAlpha(palette::kPanelEdge, 0.72f);
constexpr int kCaptionSize = 36;
constexpr int kSymbolSize = 64;

// With both anchors on one point, sizeDelta is the widget's own size; with anchors at opposite
// corners it is the difference from the parent's size, so zero covers the parent exactly. When
// stretching, the box's anchor, offset and size are ignored.
void Place(engine::GameObject* object, const UiBox& box) {
  auto* rect = object->GetComponent<engine::RectTransform>();
  if (box.stretch) {
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->anchoredPosition = {0, 0};
    rect->sizeDelta = {0, 0};
    return;
  }
  rect->anchorMin = rect->anchorMax = box.anchor;
  rect->anchoredPosition = box.offset;
  rect->sizeDelta = box.size;
}

}  // namespace

UiBox Stretch() { return UiBox{{0.5f, 0.5f}, {0, 0}, {0, 0}, true}; }

engine::GameObject* AddPanel(engine::GameObject* parent, const std::string& name, const UiBox& box) {
  engine::GameObject* panel = engine::CreateUiObject(name, parent);
  Place(panel, box);
  return panel;
}

engine::Image* AddImage(engine::GameObject* parent, const std::string& name, const UiBox& box, engine::Color color) {
  auto* image = AddPanel(parent, name, box)->AddComponent<engine::Image>();
  image->color = color;
  return image;
}

engine::Text* AddLabel(engine::GameObject* parent, const std::string& name, const UiBox& box, const std::string& text,
                       int fontSize) {
  auto* label = AddPanel(parent, name, box)->AddComponent<engine::Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = palette::kText;
  label->alignment = engine::TextAnchor::MiddleCenter;
  return label;
}

engine::Button* AddPlainButton(engine::GameObject* parent, const std::string& name, const UiBox& box,
                               const std::string& caption) {
  engine::Image* face = AddImage(parent, name, box, palette::kButton);
  // Needs the rect already placed, because the corner radius depends on its height. The caption
  // below takes box.size, so a button wants a box with a real size instead of Stretch(). Its
  // length test counts bytes, so a single sign that takes several bytes in UTF-8 gets the normal
  // caption size.
  StyleButton(face);
  // A one-sign caption ("<", "?") is a symbol, drawn large.
  engine::Text* label = AddLabel(face->gameObject(), "Caption", UiBox{{0.5f, 0.5f}, {0, 0}, box.size}, caption,
                                 caption.size() == 1 ? kSymbolSize : kCaptionSize);
  label->color = palette::kButtonText;
  return face->gameObject()->AddComponent<engine::Button>();
}

engine::Button* AddButton(engine::GameObject* parent, const std::string& name, const UiBox& box,
                          const std::string& caption, engine::Component* target, const std::string& operation,
                          const std::vector<std::string>& args) {
  engine::Button* button = AddPlainButton(parent, name, box, caption);
  button->onClick.AddBinding(target, operation, args);
  return button;
}

void StylePanel(engine::Image* image, engine::Color color) {
  image->color = color;
  image->cornerRadius = kPanelRadius;
  image->edgeWidth = 2;
  image->edgeColor = palette::kPanelEdge;
}

void StyleButton(engine::Image* image) {
  // sizeDelta equals the height only for a widget anchored to a point, which is what a UiBox
  // without stretch gives.
  const float height = image->gameObject()->GetComponent<engine::RectTransform>()->sizeDelta.y;
  image->cornerRadius = height < 80 ? 8 : kPanelRadius;
  image->edgeWidth = 2;
  image->edgeColor = palette::kButtonPressed;
}

engine::Image* AddPanelBox(engine::GameObject* parent, const std::string& name, const UiBox& box, engine::Color color) {
  engine::Image* image = AddImage(parent, name, box, color);
  StylePanel(image, color);
  return image;
}

engine::Text* AddTitle(engine::GameObject* parent, const std::string& name, const UiBox& box, const std::string& text,
                       int fontSize) {
  engine::Text* title = AddLabel(parent, name, box, text, fontSize);
  title->face = engine::FontFace::Display;
  return title;
}

engine::Icon* AddIcon(engine::GameObject* parent, const std::string& name, const UiBox& box, engine::IconShape shape,
                      engine::Color color) {
  auto* icon = AddPanel(parent, name, box)->AddComponent<engine::Icon>();
  icon->shape = shape;
  icon->color = color;
  icon->outline = palette::kPanelEdge;
  return icon;
}

engine::Icon* AddButtonIcon(engine::Button* button, engine::IconShape shape, bool above) {
  engine::GameObject* object = button->gameObject();
  const engine::Vector2 size = object->GetComponent<engine::RectTransform>()->sizeDelta;
  // Relies on the caption being child 0, as AddPlainButton leaves it; adding the icon last keeps
  // that position.
  auto* caption = object->GetChild(0)->GetComponent<engine::RectTransform>();
  // On a 300 by 110 button the icon is 55 wide, centred 51.5 from the left edge; the caption moves
  // 35.5 right and narrows to 205, leaving 4 units between them. With the icon above, a 300-high
  // card would give 114, so the cap of 72 applies: the icon rises 32.4 and the caption drops 43.2.
  const float side = std::min(above ? size.y * 0.38f : size.y * 0.5f, 72.0f);
  UiBox box{{0.5f, 0.5f}, {0, 0}, {side, side}};
  if (above) {
    box.offset = {0, side * 0.45f};
    caption->anchoredPosition = {0, -side * 0.6f};
  } else {
    box.anchor = {0, 0.5f};
    box.offset = {24 + side / 2, 0};
    caption->anchoredPosition = {side / 2 + 8, 0};
    caption->sizeDelta.x = size.x - side - 40;
  }
  engine::Icon* icon = AddIcon(object, "Icon", box, shape, palette::kPanelLight);
  icon->outline = palette::kButtonText;
  return icon;
}

engine::Image* AddSelectionRing(engine::GameObject* parent, const std::string& name) {
  engine::Image* ring = AddImage(parent, name, Stretch(), {0, 0, 0, 0});
  // On stretched anchors this makes the ring 20 units larger than its parent both ways, so 10 on
  // each side. The radius grows by the same 10 to keep the curves parallel: 12 on the parent
  // becomes 22, and a parent without an Image counts as 0.
  ring->gameObject()->GetComponent<engine::RectTransform>()->sizeDelta = {20, 20};
  const auto* face = parent->GetComponent<engine::Image>();
  ring->cornerRadius = (face ? face->cornerRadius : 0) + 10;
  ring->edgeWidth = 6;
  ring->edgeColor = palette::kCoin;
  return ring;
}

engine::GameObject* AddScreen(engine::GameObject* parent, const std::string& name) {
  // Returned without children, so the caller's first addition becomes child 0, which Box in
  // HudScreens.cpp depends on. The screen is already inactive while its content is added.
  engine::GameObject* screen = AddImage(parent, name, Stretch(), kBackdrop)->gameObject();
  screen->AddComponent<engine::UiFade>();
  screen->SetActive(false);
  return screen;
}

}  // namespace scenes
