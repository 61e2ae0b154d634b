// Leaving the play area: the bike drops through the world, the camera lets it
// go and the level fails.
#include <gtest/gtest.h>

#include <string>

#include "SpawnHandlerTestLevel.h"
#include "gameplay/failTrigger.h"

namespace spawn_test {
namespace {

// Each test loads a level, puts a trigger volume with the failTrigger component in it and sends
// contact events by hand instead of moving the bike. An Exit by the player's bike must turn the
// leaving collider into a trigger, switch gravity on, raise the mass and release the camera, with
// the fail screen checked a little later. Prepare has to follow Load, since it changes the bike
// and camera that the level provides.
class FailTriggerTest : public TestLevel {
 protected:
  // A boundary volume, and the camera following something.
  void Prepare() {
    boundary = GameObject::Create("Boundary");
    auto* box = boundary->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    boundary->AddComponent<failTrigger>();
    // Gravity is off and the camera has a target beforehand, so both changes made by the trigger
    // can be seen.
    Body()->useGravity = false;
    engine::ChaseCamera::current->target = Bike(1)->transform();
  }
  void Leave(engine::Collider& other) {
    engine::ContactDispatch::Trigger(engine::ContactPhase::Exit, *boundary->GetComponent<engine::Collider>(), other);
  }
  GameObject* boundary = nullptr;
};

TEST_F(FailTriggerTest, ThePlayersBikeLeavingFailsTheLevelAndFallsThroughTheWorld) {
  struct Case {
    const char* label;
    bool controller;
    const char* bikeTag;
    bool colliderOnChild;  // the tag on the body's object, the collider below it
    bool fails;
  };
  // Both the tag and the level controller are needed: a body tagged "Vehicle", or a scene with no
  // controller, leaves everything as it was.
  const Case cases[] = {{"the player's bike", true, "Player", false, true},
                        {"the bike's collider on a child", true, "Player", true, true},
                        {"a traffic car", true, "Vehicle", false, false},
                        {"no level controller", false, "Player", false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Set before Load, which builds the level with or without its controller.
    withController = c.controller;
    Load(1);
    Prepare();
    Bike(1)->SetTag(c.bikeTag);
    engine::Collider* leaving = BikeCollider();
    // The collider that leaves is on an untagged child here, so the tag must be read from the
    // object that carries the body. The child's own collider is the one expected to become a
    // trigger.
    if (c.colliderOnChild) leaving = GameObject::Create("Wheel", Bike(1))->AddComponent<engine::SphereCollider>();
    const float mass = Body()->mass;
    Leave(*leaving);
    EXPECT_EQ(leaving->isTrigger, c.fails);
    EXPECT_EQ(Body()->useGravity, c.fails);
    EXPECT_FLOAT_EQ(Body()->mass, c.fails ? 1000.0f : mass);
    EXPECT_EQ(engine::ChaseCamera::current->target.get(), c.fails ? nullptr : Bike(1)->transform());
    // The screen and the end clip are looked at after a delay, not directly after the exit.
    Run(2.1);
    if (c.controller) {
      EXPECT_EQ(failScreen->activeSelf(), c.fails);
    }
    EXPECT_EQ(EndClipsPlayed(), c.fails ? 1 : 0);
  }
}

TEST_F(FailTriggerTest, EnteringOrStayingInTheVolumeChangesNothing) {
  Load(1);
  Prepare();
  // Both phases are sent before the single wait, so a delayed failure started by either would
  // show.
  for (auto phase : {engine::ContactPhase::Enter, engine::ContactPhase::Stay})
    engine::ContactDispatch::Trigger(phase, *boundary->GetComponent<engine::Collider>(), *BikeCollider());
  Run(2.1);
  EXPECT_FALSE(failScreen->activeSelf());
  EXPECT_FALSE(BikeCollider()->isTrigger);
}

}  // namespace
}  // namespace spawn_test
