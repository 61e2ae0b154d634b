// The traffic's templates as built: cars of four body types with glass,
// wheels and lights, the police car's flashing bar, and walkers and
// customers as people whose limbs move; their looks carry no colliders.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "gameplay/FigureMotion.h"
#include "gameplay/LightBar.h"
#include "platform/engine/Engine.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/physics/Collider.h"
#include "scenes/gameplay/CustomerTemplates.h"
#include "scenes/gameplay/TrafficFigures.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using scenes::CarBody;

// Lists the object first and then its subtree, parents ahead of their children.
void Walk(const GameObject* object, std::vector<const GameObject*>& all) {
  all.push_back(object);
  for (const GameObject* child : object->children()) Walk(child, all);
}

// The root itself is left out, so the collider checks that use this list cover the parts under a
// template and not its root object.
std::vector<const GameObject*> Below(const GameObject* root) {
  std::vector<const GameObject*> all;
  for (const GameObject* child : root->children()) Walk(child, all);
  return all;
}

// Climbs the parents until it meets the holder or runs out of them. A part counts as below itself,
// because the climb starts at the part.
bool IsBelow(const GameObject* part, const GameObject* holder) {
  for (const GameObject* at = part; at; at = at->parent())
    if (at == holder) return true;
  return false;
}

class TrafficFiguresTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  // Declared after the engine because members are built in order of declaration: the engine
  // already exists when Create runs.
  GameObject* holder = GameObject::Create("Templates");
};

TEST_F(TrafficFiguresTest, EachBodyTypeHasItsOwnOutlineWithGlassWheelsAndLights) {
  const scenes::CarLook looks[] = {{"Sedan", CarBody::Saloon, {1.8f, 1.45f, 4.4f}, {1, 0, 0}, 9},
                                   {"Hatchback", CarBody::Hatchback, {1.7f, 1.5f, 3.8f}, {0, 0, 1}, 8},
                                   {"Van", CarBody::Van, {2.0f, 2.2f, 5.0f}, {1, 1, 1}, 7},
                                   {"Taxi", CarBody::Taxi, {1.8f, 1.5f, 4.5f}, {1, 1, 0}, 9}};
  std::set<std::string> outlines;
  for (const auto& look : looks) {
    SCOPED_TRACE(look.name);
    GameObject* car = scenes::BuildCarTemplate(holder, look);
    int wheels = 0;
    std::string outline;
    for (const GameObject* part : Below(car)) {
      EXPECT_FALSE(part->GetComponent<engine::Collider>()) << part->name() << ": the looks carry no colliders";
      const Vector3 at = part->transform()->localPosition();
      if (part->name() == "Wheel") {
        ++wheels;
        // The wheel's x scale is taken as its diameter, so a wheel scaled to 0.6 must have its
        // centre at 0.3.
        EXPECT_NEAR(at.y, part->transform()->localScale().x * 0.5f, 1e-4f) << "on the road";
      }
      if (part->name() == "Headlight") {
        // Half the length is the body's front end. For the 4.4 long Sedan the lamp's centre must
        // lie beyond 2.2, and the tail lights mirror this behind -2.2.
        EXPECT_GT(at.z, look.size.z * 0.5f) << "at the front";
      }
      if (part->name() == "TailLights") {
        EXPECT_LT(at.z, -look.size.z * 0.5f) << "at the back";
      }
      if (part->name() == "Cabin") {
        EXPECT_EQ(part->GetComponent<engine::MeshRenderer>()->color.b > 0.2f, true) << "glass";
        // The outline joins the cabin's offset as a share of the car's length with the cabin's own
        // length. On a 4.4 long car a cabin set back by 0.44 gives -0.1 as the first part.
        outline = std::to_string(at.z / look.size.z) + "/" + std::to_string(part->transform()->localScale().z);
      }
    }
    EXPECT_EQ(wheels, 4);
    for (const char* part : {"Body", "Cabin", "Roof", "Headlight", "TailLights"}) EXPECT_TRUE(car->FindChild(part));
    // The load box and the sign are added to the text, so two body types with equal cabins can
    // still be told apart by what they carry.
    outlines.insert(outline + (car->FindChild("LoadBox") ? "+load" : "") + (car->FindChild("TaxiSign") ? "+sign" : ""));
  }
  EXPECT_EQ(outlines.size(), 4u) << "four body types, told apart by their shapes";
}

TEST_F(TrafficFiguresTest, ThePoliceCarWearsALightBarOverItsRoof) {
  GameObject* police = scenes::BuildPoliceCarTemplate(holder);
  auto* bar = police->GetComponent<LightBar>();
  // Stops the test here if the bar or a lamp is missing, since the lines below dereference them.
  ASSERT_TRUE(bar && bar->redLamp && bar->blueLamp);
  const float roof = police->FindChild("Roof")->transform()->localPosition().y;
  for (const engine::MeshRenderer* lamp : {bar->redLamp.get(), bar->blueLamp.get()}) {
    EXPECT_GT(lamp->transform()->localPosition().y, roof);
    EXPECT_FALSE(lamp->gameObject()->GetComponent<engine::Collider>());
  }
  EXPECT_NE(bar->redLamp->color, bar->blueLamp->color);
}

TEST_F(TrafficFiguresTest, WalkersArePeopleWhoseLimbsTheWalkCycleMoves) {
  std::set<std::string> looks;
  for (int k = 0; k < 4; ++k) {
    // The same grey goes in for each walker, so differences in trousers and hair have to come from
    // k.
    GameObject* walker = scenes::BuildPedestrianTemplate(holder, "Pedestrian", {0.5f, 0.5f, 0.5f}, k);
    auto* motion = walker->GetComponent<FigureMotion>();
    ASSERT_TRUE(motion && motion->leftArm && motion->rightArm && motion->leftLeg && motion->rightLeg);
    EXPECT_FALSE(motion->waves);
    for (const auto* limb :
         {motion->leftArm.get(), motion->rightArm.get(), motion->leftLeg.get(), motion->rightLeg.get()}) {
      // Each limb must hang directly from the walker, not from another part such as the torso.
      EXPECT_EQ(limb->gameObject()->parent(), walker);
      EXPECT_TRUE(limb->gameObject()->GetComponent<engine::MeshRenderer>()) << "a limb is one part";
    }
    for (const char* part : {"Torso", "Face", "Hair"}) EXPECT_TRUE(walker->FindChild(part)) << part;
    for (const GameObject* part : Below(walker)) EXPECT_FALSE(part->GetComponent<engine::Collider>()) << part->name();
    const auto trousers = walker->FindChild("LeftLeg")->GetComponent<engine::MeshRenderer>()->color;
    const auto hair = walker->FindChild("Hair")->GetComponent<engine::MeshRenderer>()->color;
    // Weighting one channel by ten keeps swapped values apart: red 0.2 with green 0.4 gives 4.2,
    // the reverse gives 2.4. A plain sum would be 0.6 for both.
    looks.insert(std::to_string(trousers.r + trousers.g * 10) + "/" + std::to_string(hair.r + hair.b * 10));
  }
  // At least three of the four walkers must differ; one repeated pair is allowed.
  EXPECT_GT(looks.size(), 2u) << "a street of them varies";
}

TEST_F(TrafficFiguresTest, WaitingCustomersArePeopleWhoWave) {
  for (GameObject* figure : scenes::BuildCustomerTemplates(holder, 3.5f)) {
    SCOPED_TRACE(figure->name());
    auto* motion = figure->GetComponent<FigureMotion>();
    ASSERT_TRUE(motion && motion->rightArm);
    EXPECT_TRUE(motion->waves);
    // The children are fetched by index here, so their order is part of what is checked: a part
    // inserted ahead of the Body or the Head breaks these lines.
    EXPECT_TRUE(IsBelow(motion->rightArm->gameObject(), figure->GetChild(1))) << "the figure's Body, child 1";
    EXPECT_EQ(figure->GetChild(1)->name(), "Body");
    EXPECT_EQ(figure->GetChild(3)->name(), "Head");
  }
}

}  // namespace
