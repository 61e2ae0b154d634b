/*
 * Reads one pointer each frame, turns the target by the drag or by its idle speed, then swings the
 * camera part of the way to the target's new rotation. The turn comes first, so the camera follows
 * this frame's heading.
 */
#include "gameplay/CamRotate.h"

#include <algorithm>

#include "platform/engine/Input.h"
#include "platform/engine/Time.h"

namespace {

// The primary pointer: the first finger on a touch screen, else the mouse.
struct Pointer {
  bool pressed = false;  // went down this frame
  bool held = false;     // down since an earlier frame
  engine::Vector2 position{0, 0};
};

Pointer ReadPointer() {
  using namespace engine;
  if (Input::touchCount() > 0) {
    const Touch touch = Input::GetTouch(0);
    // An ended or cancelled touch is still reported, so it must not count as held.
    const bool down = touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
    return {touch.phase == TouchPhase::Began, down && touch.phase != TouchPhase::Began, touch.position};
  }
  const bool pressed = Input::GetMouseButtonDown(0);
  return {pressed, Input::GetMouseButton(0) && !pressed, Input::mousePosition()};
}

}  // namespace

void CamRotate::Update() {
  const Pointer pointer = ReadPointer();
  const float frameTime = engine::Time::deltaTime();
  if (pointer.pressed) {
    // Only records the start; turning here would jump by the distance from the previous drag's
    // end.
    prevPos = pointer.position;
  } else if (pointer.held) {
    // Dragging 50 pixels to the right turns the target 10 degrees.
    TurnTarget((pointer.position.x - prevPos.x) / kPixelsPerDegree);
    prevPos = pointer.position;
  } else {
    TurnTarget(speed * frameTime);
  }
  // At 0.02 s the camera covers 0.2 of the turn; from 0.1 s on, the clamp stops it at the target.
  if (camObj && target)
    camObj->SetRotation(
        glm::slerp(camObj->rotation(), target->rotation(), std::clamp(frameTime * kFollowRate, 0.0f, 1.0f)));
}

void CamRotate::TurnTarget(float degrees) {
  if (!target) return;
  const engine::Quaternion turn = glm::angleAxis(glm::radians(degrees), engine::Vector3(0, 1, 0));
  // Multiplying from the left turns about the world's up axis, and normalising keeps rounding
  // errors from building up.
  target->SetRotation(glm::normalize(turn * target->rotation()));
}
