/*
 * Turns and moves the camera once a frame from the held keys, scaled by the frame time so that
 * speed does not depend on the frame rate.
 */
#include "visual/FreeCamera.h"

#include <algorithm>

#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace visual {

namespace {
float Axis(engine::KeyCode positive, engine::KeyCode negative) {
  // Opposite keys held together cancel to 0.
  return (engine::Input::GetKey(positive) ? 1.0f : 0.0f) - (engine::Input::GetKey(negative) ? 1.0f : 0.0f);
}
}  // namespace

void FreeCamera::Update() {
  using engine::KeyCode;
  engine::Transform* pose = transform();
  const float dt = engine::Time::deltaTime();
  engine::Vector3 euler = pose->eulerAngles();
  // Brings angles above 180 below zero, so 350 becomes -10; clamping 350 itself would snap the
  // view to 85.
  const float pitch = euler.x > 180 ? euler.x - 360 : euler.x;
  // Down-arrow tilts down (positive pitch looks down in a z-forward, y-up world).
  euler.x = std::clamp(pitch + Axis(KeyCode::DownArrow, KeyCode::UpArrow) * turnSpeed * dt, -85.0f, 85.0f);
  euler.y += Axis(KeyCode::RightArrow, KeyCode::LeftArrow) * turnSpeed * dt;
  euler.z = 0;
  pose->SetEulerAngles(euler);
  const engine::Vector3 move =
      pose->forward() * Axis(KeyCode::W, KeyCode::S) + pose->right() * Axis(KeyCode::D, KeyCode::A);
  pose->Translate(move * moveSpeed * dt);
}

}  // namespace visual
