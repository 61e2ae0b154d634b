// What a pass leaves out before anything reaches the GPU: outside its view,
// on a layer its camera does not see, too small to show, or (for the shadow
// map) lying flat on the ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/kits/Camera.h"
#include "platform/render/DrawFilter.h"

namespace engine {
namespace {

// The eye stands 2 m up and, with its rotation left at the default, looks along +z, so a positive
// z in the cases below means ahead.
ViewVolume LookingNorth() {
  ViewVolume eye;
  eye.position = {0, 2, 0};
  eye.farPlane = 400;
  return eye;
}

// The third value is the height of the bounded shape's highest point. For a ball that is the
// sphere's own top; a flat shape has a much lower one, so the slab in the sun's test spells its
// bounds out by hand.
BoundingSphere Ball(Vector3 center, float radius) { return {center, radius, center.y + radius}; }

TEST(DrawFilterTest, ACameraKeepsWhatItSeesOnItsLayersAndBigEnoughToShow) {
  // The mask clears bit 30 alone, so a shape on layer 30 is refused although the same ball on
  // layer 0 is kept.
  const DrawFilter filter = DrawFilter::ForCamera(LookingNorth(), ~(1u << 30), 720);
  struct Case {
    const char* label;
    BoundingSphere bounds;
    int layer;
    bool kept;
  };
  // The ball 3 m behind the eye has a radius of 5, so it reaches 2 m ahead and must stay. The
  // pebble is the same size both times, but at 300 m it looks a hundred times smaller than at 3 m.
  const Case cases[] = {
      {"ahead", Ball({0, 2, 30}, 1), 0, true},
      {"behind", Ball({0, 2, -30}, 1), 0, false},
      {"far off to the side", Ball({200, 2, 30}, 1), 0, false},
      {"behind but reaching into the view", Ball({0, 2, -3}, 5), 0, true},
      {"past the far plane", Ball({0, 2, 450}, 10), 0, false},
      {"on a layer the camera leaves out", Ball({0, 2, 30}, 1), 30, false},
      {"a pebble far away", Ball({0, 1.5f, 300}, 0.05f), 0, false},
      {"the same pebble by the wheel", Ball({0, 1.5f, 3}, 0.05f), 0, true},
  };
  for (const Case& c : cases) EXPECT_EQ(filter.Keeps(c.bounds, c.layer), c.kept) << c.label;
}

TEST(DrawFilterTest, TheSunsPassLeavesOutFlatGroundAndSpecksButKeepsWhatStandsUp) {
  LightSpace light;
  light.radius = 60;
  // The light looks straight down, so the up vector has to be z: with y, parallel to the view,
  // lookAt would have no sideways axis to build.
  light.view = glm::lookAt(Vector3(0, 100, 0), Vector3(0), Vector3(0, 0, 1));
  // The box is 120 m wide, so over 1024 texels one texel covers about 0.12 m; the speck below is
  // only 0.02 m across.
  light.projection = glm::ortho(-60.0f, 60.0f, -60.0f, 60.0f, 0.0f, 200.0f);
  light.viewProjection = light.projection * light.view;
  const DrawFilter filter = DrawFilter::ForLight(light, 1024, Camera::kEverything);
  EXPECT_TRUE(filter.Keeps({{10, 15, 10}, 16, 30}, 0)) << "a building";
  // The sphere reaches 30 m up, yet the slab's top is at 0.1 m, so flatness has to be judged by
  // the top and not by the radius.
  EXPECT_FALSE(filter.Keeps({{10, 0.05f, 10}, 30, 0.1f}, 0)) << "a road slab";
  EXPECT_FALSE(filter.Keeps({{10, 1, 10}, 0.01f, 1.01f}, 0)) << "smaller than a texel";
  EXPECT_FALSE(filter.Keeps({{500, 15, 10}, 16, 30}, 0)) << "outside the box";
}

TEST(DrawFilterTest, ABandOfRowsFillsTheViewAndLeavesOutWhatLiesInTheOtherRows) {
  const ViewVolume eye = LookingNorth();
  // Rows count from the bottom. The lower half covers -1 to 0 of the whole picture and is
  // stretched to -1 to 1, so y becomes 2y + 1; for the upper half it is 2y - 1.
  const Matrix4 lower = ScreenRows(0, 128, 256), upper = ScreenRows(128, 128, 256);
  auto clipY = [&](const Matrix4& band, float ndcY) {  // where a point at ndcY of the whole picture lands
    const Vector4 clip = band * Vector4(0, ndcY, 0.5f, 1);
    return clip.y / clip.w;
  };
  EXPECT_NEAR(clipY(lower, -1), -1, 1e-5f);
  EXPECT_NEAR(clipY(lower, 0), 1, 1e-5f);
  EXPECT_NEAR(clipY(upper, 0), -1, 1e-5f);
  EXPECT_NEAR(clipY(upper, 1), 1, 1e-5f);
  // Both balls sit 10 m off the eye's height with a radius of 1, so neither touches the line
  // between the two bands.
  const BoundingSphere high = Ball({0, 12, 30}, 1), low = Ball({0, -8, 30}, 1);
  EXPECT_TRUE(DrawFilter::ForCamera(eye, Camera::kEverything, 256, upper).Keeps(high, 0));
  EXPECT_FALSE(DrawFilter::ForCamera(eye, Camera::kEverything, 256, upper).Keeps(low, 0));
  EXPECT_TRUE(DrawFilter::ForCamera(eye, Camera::kEverything, 256, lower).Keeps(low, 0));
  EXPECT_FALSE(DrawFilter::ForCamera(eye, Camera::kEverything, 256, lower).Keeps(high, 0));
}

TEST(DrawFilterTest, ThePlacedShapesSphereHoldsEveryCornerOfItsBox) {
  const Matrix4 model = glm::translate(Matrix4(1), Vector3(3, 4, 5)) *
                        glm::mat4_cast(QuaternionFromEuler({20, 35, 10})) * glm::scale(Matrix4(1), Vector3(4, 1, 0.5f));
  for (PrimitiveShape shape : {PrimitiveShape::Cube, PrimitiveShape::Capsule, PrimitiveShape::Plane}) {
    const BoundingSphere sphere = SphereAround(shape, model);
    const Vector3 half = MeshRenderer::UnitSize(shape) * 0.5f;
    // Starts below any corner, so the first one replaces it.
    float highest = -1e9f;
    for (float x : {-1.0f, 1.0f})
      for (float y : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f}) {
          const Vector3 corner = Vector3(model * Vector4(half * Vector3(x, y, z), 1));
          EXPECT_LE(glm::length(corner - sphere.center), sphere.radius + 1e-4f) << static_cast<int>(shape);
          highest = std::max(highest, corner.y);
        }
    // The top must match the highest corner of the turned box exactly, not merely lie above it: a
    // loose one would make flat shapes look as if they stood up.
    EXPECT_NEAR(sphere.top, highest, 1e-4f) << static_cast<int>(shape);
  }
}

}  // namespace
}  // namespace engine
