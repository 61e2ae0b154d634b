/*
 * Builds the overlay's UI objects and sets their rects. The Add functions for objects create a
 * child and return it, and those for images, texts and buttons attach a component to an object the
 * caller already has, so calls nest: place first, then fill or caption.
 */
#include "platform/ads/overlay/AdOverlayWidgets.h"

#include <utility>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiObjects.h"

namespace engine::ads {

GameObject* AddStretched(GameObject* parent, const std::string& name) {
  GameObject* object = CreateUiObject(name, parent);
  auto* rect = object->GetComponent<RectTransform>();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->anchoredPosition = {0, 0};
  rect->sizeDelta = {0, 0};
  return object;
}

GameObject* AddInset(GameObject* parent, const std::string& name, float inset) {
  GameObject* object = AddStretched(parent, name);
  // With stretched anchors sizeDelta is the difference from the parent's size, so it is negative
  // here: an inset of 10 in a 400x300 parent gives 380x280.
  object->GetComponent<RectTransform>()->sizeDelta = {-2 * inset, -2 * inset};
  return object;
}

GameObject* AddAt(GameObject* parent, const std::string& name, const Rect& rect) {
  GameObject* object = CreateUiObject(name, parent);
  PlaceAt(object, rect);
  return object;
}

void PlaceAt(GameObject* object, const Rect& rect) {
  auto* transform = object->GetComponent<RectTransform>();
  // Joining both anchors at the parent's bottom-left corner makes sizeDelta the plain size, and
  // the pivot at the object's own bottom-left makes anchoredPosition that corner's place.
  // CreativeArt::Place reads sizes back on this basis.
  transform->anchorMin = transform->anchorMax = {0, 0};
  transform->pivot = {0, 0};
  transform->anchoredPosition = rect.min();
  transform->sizeDelta = rect.size();
}

Image* AddFill(GameObject* object, Color color) {
  auto* image = object->AddComponent<Image>();
  image->color = color;
  return image;
}

Text* AddCaption(GameObject* object, const std::string& text, int fontSize, Color color) {
  auto* caption = object->AddComponent<Text>();
  caption->text = text;
  caption->fontSize = fontSize;
  caption->color = color;
  caption->alignment = TextAnchor::MiddleCenter;
  return caption;
}

Button* AddPress(GameObject* object, std::function<void()> onPress) {
  auto* button = object->AddComponent<Button>();
  button->onClick.AddListener(std::move(onPress));
  return button;
}

}  // namespace engine::ads
