// The garage's five bikes as built: each a motorbike of its own kind and
// colours, standing on its wheels, with looks that carry no colliders.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/physics/Collider.h"
#include "scenes/gameplay/PlayerBikeLooks.h"
#include "scenes/gameplay/PlayerBikes.h"

namespace {

using engine::GameObject;

// Gathers the names of the object and of its whole subtree. A set keeps one entry per name, so two
// parts that share a name count once.
void Names(const GameObject* object, std::set<std::string>& names) {
  names.insert(object->name());
  for (const GameObject* child : object->children()) Names(child, names);
}

// Inactive objects are walked too, so a collider on a hidden part is found as well.
void Colliders(const GameObject* object, std::vector<const engine::Collider*>& found) {
  for (const auto* c : object->GetComponents<engine::Collider>()) found.push_back(c);
  for (const GameObject* child : object->children()) Colliders(child, found);
}

int Renderers(const GameObject* object) {
  int count = object->activeSelf() && object->GetComponent<engine::MeshRenderer>() ? 1 : 0;
  // An inactive object ends the walk, so its active children add nothing either: a hidden parent
  // hides its whole subtree.
  if (!object->activeSelf()) return 0;
  for (const GameObject* child : object->children()) count += Renderers(child);
  return count;
}

// What tells one bike from another at a glance: its parts, its paint, its size.
std::string Signature(const GameObject* bike) {
  // The model must have a Tank with a MeshRenderer; both are used below without a check.
  const GameObject* model = bike->GetChild(scenes::kBikeModelChild);
  std::set<std::string> names;
  Names(model, names);
  std::string signature;
  // The set iterates in sorted order, so the text does not depend on the order in which the parts
  // were added to the bike.
  for (const auto& name : names) signature += name + ",";
  const auto paint = model->FindChild("Tank")->GetComponent<engine::MeshRenderer>()->color;
  signature += std::to_string(paint.r) + std::to_string(paint.g) + std::to_string(paint.b);
  return signature;
}

class PlayerBikesTest : public ::testing::Test {
 protected:
  GameObject* Build(int number) { return scenes::BuildBike(nullptr, number, scenes::BikeWiring{}); }
  engine::Engine engine;
};

TEST_F(PlayerBikesTest, EachOfTheFiveBikesIsItsOwnKindInItsOwnColours) {
  std::set<std::string> signatures;
  std::set<int> kinds;
  for (int number = 1; number <= 5; ++number) {
    signatures.insert(Signature(Build(number)));
    kinds.insert(static_cast<int>(scenes::BikeLookNumber(number).kind));
  }
  // Sets drop duplicates, so five entries mean that no two bikes match. If two shared their parts
  // and paint, only four signatures would be left.
  EXPECT_EQ(signatures.size(), 5u);
  EXPECT_EQ(kinds.size(), 5u);
}

TEST_F(PlayerBikesTest, EveryBikeStandsOnBothWheelsWithItsMotorbikeParts) {
  for (int number = 1; number <= 5; ++number) {
    SCOPED_TRACE("bike " + std::to_string(number));
    const GameObject* model = Build(number)->GetChild(scenes::kBikeModelChild);
    const scenes::BikeLook& look = scenes::BikeLookNumber(number);
    for (const char* part :
         {"Frame", "Tank", "Seat", "Headlight", "DeliveryBox", "Handlebar/Bar", "FrontWheel/Spin/Tyre",
          "RearWheel/Spin/Tyre", "Driver/Helmet", "Driver/Torso", "Driver/LeftArm", "Driver/RightShin"})
      EXPECT_TRUE(model->FindChild(part)) << part;
    // The centre must be as high as the wheel's radius: with a radius of 0.3 it sits at 0.3 and
    // the lowest point comes to 0.
    for (const char* wheel : {"FrontWheel", "RearWheel"})
      EXPECT_NEAR(model->FindChild(wheel)->transform()->localPosition().y, look.wheelRadius, 1e-5f)
          << wheel << " touches the road, the model's origin";
    EXPECT_LT(Renderers(model), 45) << "a modest count for the software renderer";
  }
}

// The bike's body box is its only solid: the looks, the rider and the
// thrown figure carry colliders only as a ragdoll's, asleep until a throw.
TEST_F(PlayerBikesTest, TheLooksCarryNoCollidersButTheRagdollsSleepingOnes) {
  for (int number = 1; number <= 5; ++number) {
    SCOPED_TRACE("bike " + std::to_string(number));
    const GameObject* bike = Build(number);
    std::vector<const engine::Collider*> found;
    Colliders(bike, found);
    // Counts the colliders on the bike's root object itself; those further down go through the
    // ragdoll checks instead.
    int awake = 0;
    for (const auto* collider : found) {
      if (collider->gameObject() == bike) {
        ++awake;
        continue;
      }
      const std::string owner = collider->gameObject()->name();
      EXPECT_FALSE(collider->enabled()) << owner;
      // Climbs from the limb towards the root and stops at the first ragdoll holder. Running out
      // of parents leaves null, which is what fails the check below.
      const GameObject* ragdoll = collider->gameObject();
      while (ragdoll && ragdoll->name() != "Driver" && ragdoll->name() != "ThrownRider") ragdoll = ragdoll->parent();
      EXPECT_TRUE(ragdoll) << owner << " is no ragdoll's limb";
    }
    EXPECT_EQ(awake, 1);
  }
}

}  // namespace
