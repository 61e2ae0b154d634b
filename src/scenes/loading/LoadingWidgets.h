// Pieces shared by the splash, the loading scenes and the loading overlay:
// a full-screen canvas with a backdrop, and a horizontal bar.
#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace scenes {

// A root "Canvas" (or `name`) covered by a backdrop of `color`.
engine::GameObject* AddLoadingCanvas(const std::string& name, engine::Color backdrop, int sortingOrder = 0);

// A bar whose filled image shows the fraction, centred near the bottom.
engine::Image* AddFilledBar(engine::GameObject* parent, const std::string& name);
// The percentage under a bar, "0%" when built.
engine::Text* AddPercentText(engine::GameObject* parent, const std::string& name);
// A slider for 0..100 with its look, centred near the bottom.
engine::Slider* AddPercentSlider(engine::GameObject* parent, const std::string& name);

}  // namespace scenes
