/*
 * Turns an eye pose and lens into GL view and projection matrices and into the world-space corners
 * of a slice of the view.
 */
#include "platform/render/ViewVolume.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/kits/Camera.h"

namespace engine {

Matrix4 ViewVolume::View() const {
  const Matrix4 world = glm::translate(Matrix4(1), position) * glm::mat4_cast(rotation);
  // The inverse brings the world into the eye's space, where z still points forward; the scale
  // then negates z, as GL looks down -z. A point 5 units ahead goes to z = 5, then -5.
  return glm::scale(Matrix4(1), Vector3(1, 1, -1)) * glm::inverse(world);
}

Matrix4 ViewVolume::Projection() const {
  return glm::perspective(glm::radians(fieldOfView), aspect, nearPlane, farPlane);
}

std::array<Vector3, 8> ViewVolume::SliceCorners(float nearDistance, float farDistance) const {
  // Half the view's height per unit of distance: at 60 degrees tan 30 is about 0.577, so 10 units
  // away halfHeight is 5.77.
  const float tanY = std::tan(glm::radians(fieldOfView) * 0.5f);
  const Vector3 forward = Forward(), up = rotation * Vector3(0, 1, 0), right = rotation * Vector3(1, 0, 0);
  std::array<Vector3, 8> corners;
  size_t next = 0;
  for (float distance : {nearDistance, farDistance}) {
    const Vector3 middle = position + forward * distance;
    const float halfHeight = distance * tanY, halfWidth = halfHeight * aspect;
    for (float sx : {-1.0f, 1.0f})
      for (float sy : {-1.0f, 1.0f}) corners[next++] = middle + right * (sx * halfWidth) + up * (sy * halfHeight);
  }
  return corners;
}

ViewVolume ViewOf(const Camera& camera, float aspect, float farPlane) {
  const Transform& eye = *camera.gameObject()->transform();
  return {eye.position(), eye.rotation(), camera.fieldOfView, aspect, camera.nearClipPlane, farPlane};
}

}  // namespace engine
