// The few widget shapes the ad overlay is drawn with, placed in canvas units
// of the 1920x1080 canvas like every other UI of the game.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Text.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace engine::ads {

// Covers the whole parent rect.
GameObject* AddStretched(GameObject* parent, const std::string& name);
// Covers the parent rect less `inset` on every side.
GameObject* AddInset(GameObject* parent, const std::string& name, float inset);
// Sits at `rect`, given in the parent's own coordinates (0,0 its bottom-left).
GameObject* AddAt(GameObject* parent, const std::string& name, const Rect& rect);
// Moves an object made by AddAt.
void PlaceAt(GameObject* object, const Rect& rect);

Image* AddFill(GameObject* object, Color color);
// A label over the whole of `object`, centred.
Text* AddCaption(GameObject* object, const std::string& text, int fontSize, Color color);
// A press that calls `onPress`; the object's rect is what takes the press.
Button* AddPress(GameObject* object, std::function<void()> onPress);

}  // namespace engine::ads
