// A traffic car stands while it touches the player's bike and drives on when
// they part.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/AiCarStopScript.h"
#include "platform/engine/Engine.h"
#include "platform/kits/PathMover.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactDispatch.h"
#include "platform/physics/Rigidbody.h"

namespace {

using engine::ContactPhase;
using engine::GameObject;

// Feeds contact events straight to a car's colliders through ContactDispatch and watches whether
// its PathMover stays enabled, which is how AiCarStopScript stops and releases the car. A Touch is
// one event together with the driving state expected right after it. A frame has to run before the
// first contact, because the script picks up its mover at start. The tests cover which contacts
// stop the car, how long a touch can hold it, and a car that has no mover.
struct Touch {
  ContactPhase phase;
  const char* otherTag;
  bool drivingAfter;
};

TEST(AiCarStopScriptTest, TheCarStandsWhileItTouchesThePlayer) {
  struct Case {
    const char* label;
    std::vector<Touch> touches;
  };
  // Only the player's contacts count: a vehicle's exit does not release a car held by the player,
  // and a Stay after the player's exit stops it again.
  const Case cases[] = {
      {"bumped and left", {{ContactPhase::Enter, "Player", false}, {ContactPhase::Exit, "Player", true}}},
      {"leaning on it",
       {{ContactPhase::Enter, "Player", false},
        {ContactPhase::Stay, "Player", false},
        {ContactPhase::Stay, "Player", false},
        {ContactPhase::Exit, "Player", true}}},
      {"pushed back after the exit", {{ContactPhase::Exit, "Player", true}, {ContactPhase::Stay, "Player", false}}},
      {"other traffic", {{ContactPhase::Enter, "Vehicle", true}, {ContactPhase::Stay, "Building", true}}},
      {"other traffic leaving", {{ContactPhase::Enter, "Player", false}, {ContactPhase::Exit, "Vehicle", false}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // A new engine per case, so no car or hold carries over.
    engine::Engine eng;
    GameObject* car = GameObject::Create("Car");
    auto* mover = car->AddComponent<engine::PathMover>();
    auto* carBox = car->AddComponent<engine::BoxCollider>();
    auto* rule = car->AddComponent<AiCarStopScript>();
    eng.Frame();
    ASSERT_EQ(rule->sm.get(), mover) << "taken from the car at start";
    for (const Touch& touch : c.touches) {
      // A new object for each event, so an Exit comes from a different object than the Enter
      // before it; the tag alone decides.
      GameObject* other = GameObject::Create("Other");
      other->SetTag(touch.otherTag);
      other->AddComponent<engine::Rigidbody>();
      auto* otherBox = other->AddComponent<engine::BoxCollider>();
      engine::ContactDispatch::Solid(touch.phase, *carBox, *otherBox);
      EXPECT_EQ(mover->enabled(), touch.drivingAfter);
    }
  }
}

// A rider pinned against a standing car could never get out: a touch holds
// the car only so long, and a new touch holds it again.
TEST(AiCarStopScriptTest, ATouchHoldsTheCarForAFewSecondsAtMost) {
  engine::Engine eng;
  GameObject* car = GameObject::Create("Car");
  auto* mover = car->AddComponent<engine::PathMover>();
  auto* carBox = car->AddComponent<engine::BoxCollider>();
  auto* rule = car->AddComponent<AiCarStopScript>();
  GameObject* bike = GameObject::Create("Bike");
  bike->SetTag("Player");
  bike->AddComponent<engine::Rigidbody>();
  auto* bikeBox = bike->AddComponent<engine::BoxCollider>();
  eng.Frame();
  // Assumes 60 frames a second. A Stay follows each frame, so the touch never lapses while time
  // passes.
  const auto leanFor = [&](double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      eng.Frame();
      engine::ContactDispatch::Solid(ContactPhase::Stay, *carBox, *bikeBox);
    }
  };
  // The second round shows that a new Enter starts a full hold again after the first one was used
  // up.
  for (int touch = 0; touch < 2; ++touch) {
    SCOPED_TRACE(touch);
    engine::ContactDispatch::Solid(ContactPhase::Enter, *carBox, *bikeBox);
    // Stops 0.2 seconds short of the limit; the 0.4 seconds that follow end 0.2 past it, about 12
    // frames of margin on either side.
    leanFor(rule->holdFor - 0.2);
    EXPECT_FALSE(mover->enabled()) << "stands while it is touched";
    leanFor(0.4);
    EXPECT_TRUE(mover->enabled()) << "and then its driver decides, touched or not";
    // Ends the touch. Without it, later Stay events would belong to the used-up hold and leave the
    // car driving.
    engine::ContactDispatch::Solid(ContactPhase::Exit, *carBox, *bikeBox);
    EXPECT_TRUE(mover->enabled());
  }
  eng.Frame();
  engine::ContactDispatch::Solid(ContactPhase::Stay, *carBox, *bikeBox);  // its start missed
  // After the exit a lone Stay counts as a new touch and starts a hold without an Enter.
  EXPECT_FALSE(mover->enabled());
}

TEST(AiCarStopScriptTest, ACarWithoutAPathMoverIgnoresThePlayer) {
  engine::Engine eng;
  GameObject* car = GameObject::Create("Car");
  auto* carBox = car->AddComponent<engine::BoxCollider>();
  auto* rule = car->AddComponent<AiCarStopScript>();
  GameObject* bike = GameObject::Create("Bike");
  bike->SetTag("Player");
  auto* bikeBox = bike->AddComponent<engine::BoxCollider>();
  eng.Frame();
  EXPECT_EQ(rule->sm.get(), nullptr);
  // Nothing is checked after these two calls; the test passes if they return with sm null.
  engine::ContactDispatch::Solid(ContactPhase::Enter, *carBox, *bikeBox);
  engine::ContactDispatch::Solid(ContactPhase::Exit, *carBox, *bikeBox);
}

}  // namespace
