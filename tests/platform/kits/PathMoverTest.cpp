#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/kits/KitFixture.h"
#include "platform/kits/PathMover.h"

namespace engine {
namespace {

using kittest::Distance;

// A 10-unit square, driven from its last corner at 6 units/s: 0.1 a frame.
class PathMoverTest : public kittest::KitFixture {
 protected:
  PathMoverTest() {
    const Vector3 corners[] = {{10, 0, 0}, {10, 0, 10}, {0, 0, 10}, {0, 0, 0}};
    route = GameObject::Create("Route");
    for (const auto& corner : corners) At("Point", corner, route);
    car = GameObject::Create("Car");
    mover = car->AddComponent<PathMover>();
    for (int i = 0; i < route->childCount(); ++i) mover->waypoints.push_back(route->GetChild(i)->transform());
    mover->speed = 6;
    mover->turnSpeed = 0;
  }
  Vector3 Position() const { return car->transform()->position(); }

  GameObject* route;
  GameObject* car;
  PathMover* mover;
};

TEST_F(PathMoverTest, DrivesAlongTheWaypointsAtItsSpeed) {
  const struct {
    int frames;
    Vector3 position;
    int heading;
  } checkpoints[] = {
      {50, {5, 0, 0}, 0}, {50, {10, 0, 0}, 1}, {50, {10, 0, 5}, 1}, {100, {5, 0, 10}, 2}, {150, {0, 0, 0}, 0},
  };
  for (const auto& c : checkpoints) {
    Frames(c.frames);
    EXPECT_LT(Distance(Position(), c.position), 2e-3f) << c.position.x << "," << c.position.z;
    EXPECT_EQ(mover->currentIndex, c.heading);
  }
}

TEST_F(PathMoverTest, FacesTheWayItGoes) {
  Frames(10);
  EXPECT_LT(Distance(car->transform()->forward(), {1, 0, 0}), 1e-4f);
  Frames(100);  // round the first corner
  EXPECT_LT(Distance(car->transform()->forward(), {0, 0, 1}), 1e-4f);
}

// A lane offset puts it beside the route's line (+ is right of the way it
// goes); it sidesteps there at its sidestep speed and looks along that lane.
TEST_F(PathMoverTest, ALaneOffsetDrivesBesideTheRoute) {
  mover->laneOffset = 1;
  mover->sidestepSpeed = 2;
  Frames(15);  // a quarter second: half way out
  EXPECT_NEAR(mover->currentOffset(), 0.5f, 1e-3f);
  EXPECT_NEAR(Position().z, -0.5f, 1e-3f) << "heading along +x, right is -z";
  Frames(35);
  EXPECT_LT(Distance(Position(), {5, 0, -1}), 2e-3f) << "the same speed along the route";
  std::vector<Vector3> ahead;
  mover->PathAhead(8, ahead);
  ASSERT_GE(ahead.size(), 3u);
  EXPECT_LT(Distance(ahead[0], {5, 0, -1}), 2e-3f);
  EXPECT_LT(Distance(ahead[1], {10, 0, -1}), 2e-3f);
  EXPECT_LT(Distance(ahead[2], {11, 0, 10}), 2e-3f) << "each point right of the leg into it";
  mover->PathAhead(8, ahead, 0);
  EXPECT_LT(Distance(ahead[0], {5, 0, 0}), 2e-3f) << "or along the line itself";
  Frames(100);  // round the corner, now heading +z: right is +x
  EXPECT_LT(Distance(Position(), {11, 0, 5}), 0.05f);
  mover->laneOffset = 0;
  Frames(30);
  EXPECT_EQ(mover->currentOffset(), 0);
  EXPECT_NEAR(Position().x, 10, 2e-3f) << "back on the line";
}

TEST_F(PathMoverTest, ATurnSpeedTurnsGradually) {
  mover->turnSpeed = 90;  // a quarter turn takes a second
  Frames(30);
  const float yaw = car->transform()->eulerAngles().y;
  EXPECT_NEAR(yaw, 45, 0.5f);  // half way from +z towards +x
}

TEST_F(PathMoverTest, StandsStillWhileHaltedAndGoesOnFromThere) {
  const struct {
    const char* how;
    std::function<void(PathMover*)> halt, resume;
  } ways[] = {
      {"disabled", [](PathMover* m) { m->SetEnabled(false); }, [](PathMover* m) { m->SetEnabled(true); }},
      {"stopped", [](PathMover* m) { m->Stop(); }, [](PathMover* m) { m->Resume(); }},
      // A traffic delay: enabled again and resumed.
      {"both",
       [](PathMover* m) {
         m->Stop();
         m->SetEnabled(false);
       },
       [](PathMover* m) {
         m->SetEnabled(true);
         m->Resume();
       }},
  };
  for (const auto& way : ways) {
    car->transform()->SetPosition({0, 0, 0});
    mover->currentIndex = 0;
    Frames(50);
    way.halt(mover);
    Frames(30);
    EXPECT_LT(Distance(Position(), {5, 0, 0}), 2e-3f) << way.how;
    EXPECT_FALSE(mover->IsMoving()) << way.how;
    way.resume(mover);
    Frames(100);
    EXPECT_LT(Distance(Position(), {10, 0, 5}), 2e-3f) << way.how;
    EXPECT_EQ(mover->currentIndex, 1) << way.how;
  }
}

TEST_F(PathMoverTest, AOneWayRouteEndsAtItsLastPointALoopGoesRound) {
  mover->loop = false;
  Frames(450);
  EXPECT_TRUE(mover->finished());
  EXPECT_LT(Distance(Position(), {0, 0, 0}), 1e-4f);
  mover->Resume();  // nothing is left to go on with
  Frames(10);
  EXPECT_LT(Distance(Position(), {0, 0, 0}), 1e-4f);

  mover->SetPath(route->transform(), 0);  // a path object's children, looping
  mover->loop = true;
  Frames(450);
  EXPECT_FALSE(mover->finished());
  EXPECT_LT(Distance(Position(), {5, 0, 0}), 5e-3f);
}

TEST_F(PathMoverTest, ARouteWithoutLengthDoesNotHang) {
  for (int i = 0; i < route->childCount(); ++i) route->GetChild(i)->transform()->SetPosition({3, 0, 3});
  car->transform()->SetPosition({3, 0, 3});
  Frames(5);
  EXPECT_LT(Distance(Position(), {3, 0, 3}), 1e-4f);
}

TEST_F(PathMoverTest, DestroyedWaypointsAreSkipped) {
  Destroy(route->GetChild(0));
  Frames(1);  // gone at the end of the frame
  mover->currentIndex = 0;
  car->transform()->SetPosition({10, 0, 0});
  Frames(50);
  EXPECT_LT(Distance(Position(), {10, 0, 5}), 2e-3f);
}

}  // namespace
}  // namespace engine
