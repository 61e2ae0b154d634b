#include "scenes/gameplay/HudWidgets.h"

#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObjects.h"

namespace scenes {

namespace {

const engine::Color kButtonFace{0.95f, 0.55f, 0.10f, 1};
const engine::Color kCaption{1, 1, 1, 1};
const engine::Color kBackdrop{0, 0, 0, 0.6f};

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
  label->color = kCaption;
  label->alignment = engine::TextAnchor::MiddleCenter;
  return label;
}

engine::Button* AddPlainButton(engine::GameObject* parent, const std::string& name, const UiBox& box,
                               const std::string& caption) {
  engine::GameObject* object = AddImage(parent, name, box, kButtonFace)->gameObject();
  AddLabel(object, "Caption", UiBox{{0.5f, 0.5f}, {0, 0}, box.size}, caption, 40);
  return object->AddComponent<engine::Button>();
}

engine::Button* AddButton(engine::GameObject* parent, const std::string& name, const UiBox& box,
                          const std::string& caption, engine::Component* target, const std::string& operation,
                          const std::vector<std::string>& args) {
  engine::Button* button = AddPlainButton(parent, name, box, caption);
  button->onClick.AddBinding(target, operation, args);
  return button;
}

engine::GameObject* AddScreen(engine::GameObject* parent, const std::string& name) {
  engine::GameObject* screen = AddImage(parent, name, Stretch(), kBackdrop)->gameObject();
  screen->SetActive(false);
  return screen;
}

}  // namespace scenes
