#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/kits/Camera.h"
#include "platform/kits/ChaseCamera.h"
#include "platform/kits/KitFixture.h"

namespace engine {
namespace {

using kittest::Distance;

class ChaseCameraTest : public kittest::KitFixture {
 protected:
  ChaseCameraTest() {
    bike = At("Bike", {0, 0, 0});
    rig = At("BikeCamera", {0, 10, -30})->AddComponent<ChaseCamera>();
    rig->distance = 6;
    rig->height = 2.5f;
    rig->lookHeight = 1;
  }
  Vector3 RigPosition() const { return rig->transform()->position(); }

  GameObject* bike;
  ChaseCamera* rig;
};

TEST_F(ChaseCameraTest, GlidesBehindAndAboveTheTargetAndLooksAtIt) {
  rig->target = bike->transform();
  const Vector3 behind(0, 2.5f, -6);
  float gap = Distance(RigPosition(), behind);
  engine.Frame();
  EXPECT_GT(Distance(RigPosition(), behind), 1.0f);  // smoothly, not in one jump
  for (int frame = 0; frame < 60; ++frame) {
    engine.Frame();
    const float now = Distance(RigPosition(), behind);
    EXPECT_LT(now, gap) << "frame " << frame;
    gap = now;
  }
  Frames(240);
  EXPECT_LT(Distance(RigPosition(), behind), 1e-3f);
  const Vector3 toFocus = glm::normalize(Vector3(0, 1, 0) - behind);
  EXPECT_LT(Distance(rig->transform()->forward(), toFocus), 1e-3f);

  bike->transform()->SetEulerAngles({0, 90, 0});  // the bike turns right, the camera swings round
  bike->transform()->SetPosition({20, 0, 0});
  Frames(300);
  EXPECT_LT(Distance(RigPosition(), {14, 2.5f, 0}), 1e-3f);
}

TEST_F(ChaseCameraTest, StaysPutWithoutATarget) {
  Frames(30);
  EXPECT_EQ(RigPosition(), Vector3(0, 10, -30));
  rig->target = bike->transform();
  Frames(10);
  const Vector3 stoppedAt = RigPosition();
  rig->target = nullptr;  // the bike fell out of the play area
  Frames(30);
  EXPECT_EQ(RigPosition(), stoppedAt);
  rig->SnapToTarget();
  EXPECT_EQ(RigPosition(), stoppedAt);
}

TEST_F(ChaseCameraTest, SnapJumpsStraightBehind) {
  rig->target = bike->transform();
  rig->SnapToTarget();
  EXPECT_LT(Distance(RigPosition(), {0, 2.5f, -6}), 1e-4f);
}

TEST_F(ChaseCameraTest, CurrentIsTheLastRigEnabledAndClearsWhenItGoes) {
  EXPECT_EQ(ChaseCamera::current.get(), rig);
  auto* second = GameObject::Create("SecondCamera")->AddComponent<ChaseCamera>();
  EXPECT_EQ(ChaseCamera::current.get(), second);
  rig->SetEnabled(false);
  rig->SetEnabled(true);
  EXPECT_EQ(ChaseCamera::current.get(), rig);
  Destroy(second->gameObject());
  engine.Frame();
  EXPECT_EQ(ChaseCamera::current.get(), rig);  // not the destroyed one's to clear
  Destroy(rig->gameObject());
  engine.Frame();
  EXPECT_FALSE(ChaseCamera::current);
}

TEST_F(ChaseCameraTest, TheMainCameraIsTheTaggedOne) {
  EXPECT_EQ(Camera::main(), nullptr);
  auto* overlay = GameObject::Create("OverlayCamera")->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), overlay);  // the only one
  GameObject* lens = GameObject::Create("Main Camera", rig->gameObject());
  lens->SetTag("MainCamera");
  auto* main = lens->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), main);
  main->farClipPlane = 300;  // as a driving test sets it
  EXPECT_EQ(Camera::main()->farClipPlane, 300.0f);
  lens->SetActive(false);
  EXPECT_EQ(Camera::main(), overlay);
}

}  // namespace
}  // namespace engine
