// The chase camera's near plane stays out of every solid collider while the
// autoplay bot rides mission 1 and driving test 1 (headless, on the game's
// own clock). The probe measures the lens against the colliders' own shapes,
// not through the physics world the camera asks, so a fault in either shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/GameApp.h"
#include "app/QuietAppOptions.h"
#include "app/TempDirectory.h"
#include "platform/engine/CallbackGuard.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/kits/Camera.h"
#include "platform/kits/ChaseCamera.h"
#include "platform/physics/Collider.h"

namespace {

using engine::Vector3;

constexpr float kAspect = 16.0f / 9.0f;  // the game's window
constexpr float kTolerance = 0.005f;     // metres a point must be inside by to count
constexpr float kNearby = 30.0f;         // metres: colliders farther off cannot reach the lens

// The near plane's corners, edge midpoints and centre in the world.
std::array<Vector3, 9> NearPlanePoints(const engine::Camera& lens) {
  const engine::Transform& eye = *lens.transform();
  const float halfHeight = lens.nearClipPlane * std::tan(glm::radians(lens.fieldOfView * 0.5f));
  const float halfWidth = halfHeight * kAspect;
  const Vector3 centre = eye.position() + eye.forward() * lens.nearClipPlane;
  std::array<Vector3, 9> points;
  size_t k = 0;
  for (float x : {-1.0f, 0.0f, 1.0f})
    for (float y : {-1.0f, 0.0f, 1.0f})
      points[k++] = centre + eye.right() * (x * halfWidth) + eye.up() * (y * halfHeight);
  return points;
}

float MaxScale(const Vector3& scale) { return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}); }

float SegmentDistance(const Vector3& a, const Vector3& b, const Vector3& p) {
  const Vector3 ab = b - a;
  const float length = glm::dot(ab, ab);
  const float t = length > 0 ? std::clamp(glm::dot(p - a, ab) / length, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t));
}

bool Inside(const engine::Collider& collider, const Vector3& world) {
  const engine::ColliderShape shape = collider.shape();
  const engine::Transform& at = *collider.transform();
  switch (shape.kind) {
    case engine::ShapeKind::Box: {
      const Vector3 local = at.InverseTransformPoint(world) - collider.center;
      const Vector3 half = shape.boxSize * 0.5f;
      const Vector3 depth = half - glm::abs(local);
      // Inside by the tolerance in world units along the shallowest axis.
      const Vector3 scale = glm::abs(at.lossyScale());
      return std::min({depth.x * scale.x, depth.y * scale.y, depth.z * scale.z}) > kTolerance;
    }
    case engine::ShapeKind::Sphere: {
      const float radius = shape.radius * MaxScale(at.lossyScale());
      return glm::length(world - at.TransformPoint(collider.center)) < radius - kTolerance;
    }
    case engine::ShapeKind::Capsule: {
      Vector3 axis(0);
      axis[shape.direction] = std::max(0.0f, shape.height * 0.5f - shape.radius);
      Vector3 across = at.lossyScale();
      across[shape.direction] = 0;
      const float radius = shape.radius * MaxScale(across);
      const Vector3 a = at.TransformPoint(collider.center - axis), b = at.TransformPoint(collider.center + axis);
      return SegmentDistance(a, b, world) < radius - kTolerance;
    }
    default: return false;
  }
}

// Every solid collider in the running scene that holds a point of the lens's
// near plane: "Town/Block 3/Wall", one line each.
std::vector<std::string> CollidersOnTheNearPlane(const engine::Camera& lens) {
  const std::array<Vector3, 9> points = NearPlanePoints(lens);
  const Vector3 eye = lens.transform()->position();
  std::vector<std::string> found;
  for (const auto& object : engine::Engine::Current().objects()) {
    if (!object->activeInHierarchy()) continue;
    for (const engine::Collider* collider : object->GetComponents<engine::Collider>()) {
      if (!collider->enabled() || collider->isTrigger) continue;
      const float reach =
          MaxScale(object->transform()->lossyScale()) *
          (glm::length(collider->shape().boxSize) + collider->shape().height + collider->shape().radius);
      if (glm::length(object->transform()->position() - eye) > kNearby + reach) continue;
      if (std::any_of(points.begin(), points.end(), [&](const Vector3& p) { return Inside(*collider, p); }))
        found.push_back(engine::ObjectPath(object.get()));
    }
  }
  return found;
}

// Notes each frame the chase camera's lens cuts into a collider.
struct NearPlaneWatch {
  int framesWatched = 0;
  int framesInside = 0;
  std::vector<std::string> firstFew;

  void Look() {
    const engine::ChaseCamera* rig = engine::ChaseCamera::current.get();
    const engine::Camera* lens = engine::Camera::main();
    if (!rig || !rig->target || !lens || lens->transform()->parent() != rig->transform()) return;
    ++framesWatched;
    const std::vector<std::string> inside = CollidersOnTheNearPlane(*lens);
    if (inside.empty()) return;
    ++framesInside;
    if (firstFew.size() < 10) {
      std::ostringstream line;
      line << "at " << engine::Time::time() << " s the near plane is inside";
      for (const auto& name : inside) line << " \"" << name << "\"";
      firstFew.push_back(line.str());
    }
  }
};

// The probe itself, on a lens put by hand against a wall, a post and a ball.
class NearPlaneProbeTest : public ::testing::Test {
 protected:
  NearPlaneProbeTest() {
    engine::GameObject* eye = engine::GameObject::Create("Eye");
    lens = eye->AddComponent<engine::Camera>();  // looking along +z, near plane 0.3 ahead
    wall = engine::GameObject::Create("Wall")->AddComponent<engine::BoxCollider>();
    wall->transform()->SetPosition({0, 0, 5});
    wall->size = {10, 10, 1};  // its face at z 4.5
    auto* post = engine::GameObject::Create("Post")->AddComponent<engine::CapsuleCollider>();
    post->transform()->SetPosition({20, 0, 0});
    auto* ball = engine::GameObject::Create("Ball")->AddComponent<engine::SphereCollider>();
    ball->transform()->SetPosition({-20, 0, 0});
    ball->transform()->SetLocalScale({2, 2, 2});  // radius 1
  }
  std::vector<std::string> At(const Vector3& where) {
    lens->transform()->SetPosition(where);
    return CollidersOnTheNearPlane(*lens);
  }
  engine::Engine engine;
  engine::Camera* lens = nullptr;
  engine::BoxCollider* wall = nullptr;
};

TEST_F(NearPlaneProbeTest, FindsTheCollidersThePlaneCutsAndNoOthers) {
  struct Case {
    Vector3 eye;
    std::string inside;  // "" for none
  };
  const std::vector<Case> cases = {
      {{0, 0, 0}, ""},           {{0, 0, 4.1f}, ""},         // the plane at 4.4, just short of the face
      {{0, 0, 4.3f}, "Wall"},                                // the plane at 4.6, inside
      {{4.9f, 0, 4.3f}, "Wall"},                             // a corner still in
      {{20, 0, -0.5f}, "Post"},                              // the plane at -0.2, in the capsule of radius 0.5
      {{20, 0, -1.5f}, ""},      {{-20, 0, -0.8f}, "Ball"},  // the scaled ball reaches 1 m out
      {{-20, 0, -1.8f}, ""},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> found = At(c.eye);
    if (c.inside.empty())
      EXPECT_TRUE(found.empty()) << c.eye.x << " " << c.eye.z << ": " << (found.empty() ? "" : found[0]);
    else
      EXPECT_EQ(found, std::vector<std::string>{c.inside}) << c.eye.x << " " << c.eye.z;
  }
}

TEST_F(NearPlaneProbeTest, LeavesTriggersAndDisabledCollidersOut) {
  wall->isTrigger = true;
  EXPECT_TRUE(At({0, 0, 4.3f}).empty());
  wall->isTrigger = false;
  wall->SetEnabled(false);
  EXPECT_TRUE(At({0, 0, 4.3f}).empty());
}

TEST(CameraNearPlaneTest, StaysOutOfEveryColliderThroughTheAutoplayRide) {
  app::TempDirectory dir("crust-near-plane");
  app::GameApp game(app::QuietAppOptions(dir.path()));
  NearPlaneWatch watch;
  app::AutoplayOptions options;
  options.afterFrame = [&watch] { watch.Look(); };
  std::ostringstream out;
  ASSERT_EQ(app::Autoplay(game, out, options).Run(), 0) << out.str();
  EXPECT_GT(watch.framesWatched, 1000) << "the chase camera followed the bike for the ride";
  std::string lines;
  for (const auto& line : watch.firstFew) lines += line + "\n";
  EXPECT_EQ(watch.framesInside, 0) << "of " << watch.framesWatched << " frames; the first:\n" << lines;
}

}  // namespace
