// Which widget a touch or click lands on, and which buttons are on screen.
#pragma once

#include <vector>

#include "platform/engine/Math.h"

namespace engine {

class Button;
class Slider;

// What a pointer that goes down on a point takes hold of: at most one of the two.
struct PointerTarget {
  Button* button = nullptr;
  Slider* slider = nullptr;
};

// The top-most button that would fire (interactable, enabled, active in the
// hierarchy) under an enabled canvas whose rect contains the canvas point;
// nullptr when none. A higher canvas sortingOrder is on top; within one order
// the later object in hierarchy order draws on top. Other widgets do not
// block touches.
Button* HitTestButton(Vector2 canvasPoint);
// The same, with draggable sliders (enabled, active) taking part: a slider
// drawn over a button takes the pointer, and the other way round.
PointerTarget HitTestPointer(Vector2 canvasPoint);
// Every button that would fire, under an enabled canvas, from the bottom-most
// drawn to the top-most (the order HitTestButton ranks them in). A button
// that covers the whole canvas takes every tap: it and everything drawn under
// it are left out, so keys reach only what a finger could.
std::vector<Button*> ClickableButtons();

}  // namespace engine
