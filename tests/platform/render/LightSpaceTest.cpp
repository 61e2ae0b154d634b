// The shadow map's box: it must hold what the camera sees up to the shadows'
// reach (and the casters towards the sun), and move in whole texels.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/LightSpace.h"

namespace engine {
namespace {

// Divides by w to get normalised coordinates, where the box runs from -1 to 1 on each axis, depth
// included. The slack lets a corner lying right on the box's side pass despite rounding.
bool InsideClip(const Matrix4& viewProjection, const Vector3& point) {
  const Vector4 clip = viewProjection * Vector4(point, 1);
  const Vector3 ndc = Vector3(clip) / clip.w;
  constexpr float kSlack = 1e-4f;
  return std::abs(ndc.x) <= 1 + kSlack && std::abs(ndc.y) <= 1 + kSlack && std::abs(ndc.z) <= 1 + kSlack;
}

ViewVolume Eye(Vector3 position, Vector3 eulerDegrees) {
  ViewVolume eye;
  eye.position = position;
  eye.rotation = QuaternionFromEuler(eulerDegrees);
  return eye;
}

TEST(LightSpaceTest, HoldsTheViewUpToTheShadowsReachAndTheCastersTowardsTheSun) {
  struct Case {
    const char* label;
    Vector3 position, euler, towardsLight;
  };
  // The directions have length 1, so scaling them gives metres. The overhead sun is parallel to
  // the world's up axis, where a light view built on that axis would break down.
  const Case cases[] = {
      {"chase camera, afternoon sun", {5, 3, -50}, {10, 30, 0}, glm::normalize(Vector3(0.4f, 1, -0.3f))},
      {"looking down a street, low sun", {-200, 2, 120}, {0, 250, 0}, glm::normalize(Vector3(1, 0.3f, 0.2f))},
      {"sun straight overhead", {0, 40, 0}, {45, 0, 0}, Vector3(0, 1, 0)},
  };
  constexpr float kReach = 70, kCasters = 60;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const ViewVolume eye = Eye(c.position, c.euler);
    const LightSpace light = FitLightSpace(eye, kReach, c.towardsLight, 1024, kCasters);
    // The slice ends at the shadows' reach of 70 m, not at the far plane, and each corner is tried
    // again 59.4 m nearer the sun.
    for (const Vector3& corner : eye.SliceCorners(eye.nearPlane, kReach)) {
      EXPECT_TRUE(InsideClip(light.viewProjection, corner));
      EXPECT_TRUE(InsideClip(light.viewProjection, corner + c.towardsLight * (kCasters * 0.99f)))
          << "a caster up towards the sun";
    }
    EXPECT_FALSE(InsideClip(light.viewProjection, eye.position + eye.Forward() * (4 * kReach)))
        << "far beyond the reach, the map is not wasted";
  }
}

// The radius has to stay the same while the eye moves and turns; otherwise the texels would change
// size and no whole-texel step could line the two maps up.
TEST(LightSpaceTest, MovesInWholeTexelsAndKeepsItsSizeAsTheCameraMoves) {
  constexpr int kMap = 512;
  const Vector3 sun = glm::normalize(Vector3(0.4f, 1, -0.3f));
  const LightSpace first = FitLightSpace(Eye({5, 3, -50}, {10, 30, 0}), 70, sun, kMap, 60);
  const Vector3 landmark(12.3f, 0, -41.7f);
  for (float step : {0.013f, 0.37f, 5.21f}) {
    SCOPED_TRACE(step);
    const LightSpace moved = FitLightSpace(Eye({5 + step, 3, -50 + step * 0.5f}, {10, 31, 0}), 70, sun, kMap, 60);
    EXPECT_FLOAT_EQ(moved.radius, first.radius);
    // A standing point lands on the same spot within its texel in both maps.
    const Vector2 a = (Vector2(first.viewProjection * Vector4(landmark, 1)) * 0.5f + 0.5f) * float(kMap);
    // Maps -1..1 to 0..1 and then to 0..512 texels. The light's projection is orthographic, so no
    // division by w is needed.
    const Vector2 b = (Vector2(moved.viewProjection * Vector4(landmark, 1)) * 0.5f + 0.5f) * float(kMap);
    const Vector2 shift = b - a;
    // A shift of 3.01 texels passes and one of 3.4 fails; a fractional shift would make shadow
    // edges shimmer as the camera moves.
    EXPECT_NEAR(shift.x, std::round(shift.x), 2e-2f);
    EXPECT_NEAR(shift.y, std::round(shift.y), 2e-2f);
  }
}

}  // namespace
}  // namespace engine
