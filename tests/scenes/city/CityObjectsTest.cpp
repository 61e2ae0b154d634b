// The city as scene objects: what the spawner and the trigger rules index
// (mission and test numbers, child 0 poses, tags, figure children by
// number), the colliders the physics sees and the meshes the renderer draws.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/physics/Collider.h"
#include "scenes/city/CityGenerator.h"
#include "scenes/city/CityObjects.h"
#include "scenes/city/MissionObjects.h"

namespace {

using engine::BoxCollider;
using engine::GameObject;
using engine::MeshRenderer;
using engine::Vector3;
using scenes::CityBox;
using scenes::CityLayout;
using scenes::CityPose;
using scenes::CustomerSite;

::testing::AssertionResult Near(const Vector3& a, const Vector3& b, float tolerance = 1e-3f) {
  // The tolerance applies to the distance between the points, not to each axis, and exactly the
  // tolerance still passes. A NaN in either vector makes the comparison false, so it is reported
  // as a mismatch.
  if (glm::length(a - b) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << "," << a.y << "," << a.z << ") is not (" << b.x << "," << b.y
                                       << "," << b.z << ")";
}

// The world box a box collider fills, for objects turned by quarter turns.
CityBox WorldBox(const BoxCollider& box) {
  const engine::Transform* t = box.transform();
  // Turning the size as a vector moves its lengths onto the world axes but can flip their signs:
  // (2, 3, 4) turned a quarter about y becomes (4, 3, -2) or (-4, 3, 2), and the abs below makes
  // it (4, 3, 2). At other angles the result would not be the extents of the turned box.
  Vector3 turned = t->rotation() * box.size;
  Vector3 scale = t->lossyScale();
  return {t->TransformPoint(box.center), glm::abs(turned) * scale};
}

::testing::AssertionResult FillsBox(const GameObject* object, const CityBox& expected, bool trigger) {
  // The collider must sit on the object itself, as children are not searched. The null check comes
  // first because everything after it reads the box.
  auto* box = object->GetComponent<BoxCollider>();
  if (!box) return ::testing::AssertionFailure() << object->name() << " has no box collider";
  if (box->isTrigger != trigger)
    return ::testing::AssertionFailure() << object->name() << " trigger " << box->isTrigger;
  CityBox actual = WorldBox(*box);
  // Both comparisons are repeated in the message, so the half that matched adds an empty text and
  // the other shows the two vectors.
  if (!Near(actual.center, expected.center) || !Near(actual.size, expected.size))
    return ::testing::AssertionFailure() << object->name() << ": " << Near(actual.center, expected.center).message()
                                         << " / " << Near(actual.size, expected.size).message();
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult StandsAt(const GameObject* object, const CityPose& pose) {
  // Only the position and the facing direction are compared, so a roll about the forward axis goes
  // unnoticed. Comparing directions rather than angles makes 0 and 360 degrees the same.
  if (!Near(object->transform()->position(), pose.position))
    return ::testing::AssertionFailure() << object->name() << " misplaced";
  if (!Near(object->transform()->forward(), pose.Forward()))
    return ::testing::AssertionFailure() << object->name() << " faces the wrong way";
  return ::testing::AssertionSuccess();
}

// Looks at direct children only; each match adds one, as the bool converts to 1.
int CountTagged(const GameObject* parent, std::string_view tag) {
  int count = 0;
  for (const GameObject* child : parent->children()) count += child->CompareTag(tag);
  return count;
}

// Each test gets a fresh engine and fresh scene objects, so it may activate or destroy them
// freely. Only the layout they are built from is shared.
class CityObjectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Registering only stores the callback; objects is filled when the scene is built, so nothing
    // may read it before SetUp has finished.
    engine.scenes().Register("CityOnly", [this] { objects = scenes::BuildCityObjects(city()); });
    engine.scenes().LoadScene("CityOnly");
    engine.Frame();
  }
  static const CityLayout& city() {
    // Generated on the first call and then kept for the whole run. It is const, and the scene is
    // built from the same instance the tests compare with, so a mismatch comes from the building
    // of the objects and not from a second generation.
    static const CityLayout layout = scenes::GenerateCity();
    return layout;
  }
  // A figure and the site it was built from, for every mission customer.
  template <typename Fn>
  void ForEachFigure(Fn&& fn) {
    // Starts at 1 because slot 0 holds no mission and its layout pointer is null.
    for (int m = 1; m < scenes::kMissionSlots; ++m) {
      const auto& customers = city().missions[m].customers;
      for (size_t k = 0; k < customers.size(); ++k) {
        // Names count from 1 while the vector counts from 0: customers[0] belongs to "Customer 1"
        // and "Destination 1". A name that is not found reaches the callback as it is, so the
        // callback has to check the figure for null before using it.
        std::string n = std::to_string(k + 1);
        fn(objects.missions[m]->FindChild("Customer " + n), customers[k].pickUp, "Customer");
        fn(objects.missions[m]->FindChild("Destination " + n), customers[k].dropOff, "ReachPoint");
      }
    }
  }

  engine::Engine engine;
  scenes::CityObjects objects;
};

TEST_F(CityObjectsTest, BuildingsAreSolidTaggedBoxesDrawnAtTheirSize) {
  // The children are compared with the layout by index, so the counts must agree before the loop,
  // and the builder has to keep the layout's order.
  ASSERT_EQ(objects.buildings->childCount(), static_cast<int>(city().buildings.size()));
  for (int k = 0; k < objects.buildings->childCount(); ++k) {
    const GameObject* building = objects.buildings->GetChild(k);
    const CityBox& box = city().buildings[k];
    EXPECT_EQ(building->tag(), "Building");
    EXPECT_TRUE(FillsBox(building, box, false));
    auto* mesh = building->GetComponentInChildren<MeshRenderer>();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->shape, engine::PrimitiveShape::Cube);
    // The world scale is compared directly with the box size, which treats the cube as one unit
    // wide. A scaled parent counts too, since lossyScale includes it.
    EXPECT_TRUE(Near(mesh->transform()->lossyScale(), box.size)) << "drawn as big as it collides";
    EXPECT_FALSE(mesh->material.empty());
  }
}

TEST_F(CityObjectsTest, MissionLayoutsAreIndexedByNumberStartPoseFirst) {
  // Twenty slots hold nineteen missions: the mission number is the index, and slot 0 stays null so
  // that no caller has to subtract one.
  ASSERT_EQ(objects.missions.size(), 20u);
  ASSERT_EQ(objects.missionTargets.size(), 20u);
  EXPECT_EQ(objects.missions[0], nullptr);
  for (int m = 1; m < 20; ++m) {
    SCOPED_TRACE("mission " + std::to_string(m));
    const GameObject* layout = objects.missions[m];
    const auto& mission = city().missions[m];
    ASSERT_NE(layout, nullptr);
    EXPECT_FALSE(layout->activeSelf()) << "the spawner activates the one being played";
    EXPECT_EQ(layout->GetChild(0)->name(), "StartPose");
    EXPECT_TRUE(StandsAt(layout->GetChild(0), mission.start));
    // The volume inside a figure carries the same tag as the figure, one level further down.
    // Counting direct children keeps a mission with two customers at 2 and not 4.
    EXPECT_EQ(CountTagged(layout, "Customer"), static_cast<int>(mission.customers.size()));
    EXPECT_EQ(CountTagged(layout, "ReachPoint"), static_cast<int>(mission.customers.size()));
    EXPECT_EQ(layout->GetChild(1)->tag(), "Customer") << "the first customer is the first tagged child";
    ASSERT_NE(objects.missionTargets[m], nullptr);
    // As a child of the layout, the return target is switched on and off together with its
    // mission.
    EXPECT_EQ(objects.missionTargets[m]->parent(), layout);
    EXPECT_TRUE(Near(objects.missionTargets[m]->transform()->position(), mission.returnTarget));
  }
}

TEST_F(CityObjectsTest, CustomerFiguresHoldTheNumberedChildrenTheSequencesUse) {
  int figures = 0;
  ForEachFigure([&](const GameObject* figure, const CustomerSite& site, const std::string& tag) {
    // A fatal failure here leaves only the lambda, and ForEachFigure goes on with the next figure.
    // The missing one is then also absent from the total at the end.
    ASSERT_NE(figure, nullptr);
    SCOPED_TRACE(figure->name());
    ++figures;
    EXPECT_EQ(figure->tag(), tag);
    EXPECT_TRUE(StandsAt(figure, site.figure));
    // The volume must be the last child: a pick-up destroys it, and any child behind it would move
    // down one index.
    ASSERT_EQ(figure->childCount(), scenes::kFigureVolumeChild + 1);
    const GameObject* poses = figure->GetChild(0);
    ASSERT_EQ(poses->childCount(), scenes::kRiderPoseCount);
    for (const GameObject* pose : poses->children()) EXPECT_FALSE(pose->activeSelf()) << pose->name();
    // The bike number is used directly as the child index, so bike 3 is child 3 of the poses and
    // child 0 is left out of this loop.
    for (int bike = 1; bike <= 5; ++bike) {
      EXPECT_EQ(poses->GetChild(bike)->name(), "OnBike" + std::to_string(bike));
      // The true argument takes inactive objects into the search. It is needed because the pose
      // and the mission layout above it are both switched off here.
      EXPECT_NE(poses->GetChild(bike)->GetComponentInChildren<MeshRenderer>(true), nullptr);
    }
    // Children 2 and 4 are "PizzaInHands" and "Cash", looked up by index; both have to start
    // hidden.
    EXPECT_FALSE(figure->GetChild(2)->activeSelf());
    EXPECT_FALSE(figure->GetChild(4)->activeSelf());
    EXPECT_NE(figure->GetChild(1)->GetComponentInChildren<MeshRenderer>(true), nullptr) << "the waiting figure draws";
    const GameObject* volume = figure->GetChild(scenes::kFigureVolumeChild);
    EXPECT_EQ(volume->tag(), tag);
    EXPECT_TRUE(FillsBox(volume, site.volume, true));
    ASSERT_GE(volume->childCount(), 1);
    EXPECT_TRUE(StandsAt(volume->GetChild(0), site.handOver)) << "the bike's hand-over pose";
  });
  // Five missions have one customer, five have two, five have three and four have four: 5 + 10 +
  // 15 + 16 = 46 customers, each with a pick-up and a drop-off figure, so 92. The total also shows
  // that the checks above did run.
  EXPECT_EQ(figures, 2 * (5 * 1 + 5 * 2 + 5 * 3 + 4 * 4));
}

TEST_F(CityObjectsTest, PlayingAMissionShowsOnlyItsFiguresAndAPickUpKeepsTheIndices) {
  GameObject* layout = objects.missions[16];
  layout->SetActive(true);
  GameObject* figure = layout->GetChild(1);
  EXPECT_TRUE(figure->activeInHierarchy());
  // Activating the layout does not change the flags of its descendants, so a pose that was
  // switched off stays hidden under an active parent.
  EXPECT_FALSE(figure->GetChild(0)->GetChild(2)->activeInHierarchy());
  EXPECT_FALSE(objects.missions[15]->GetChild(1)->activeInHierarchy());
  // The pick-up destroys the volume; the shown and hidden children stay where they were.
  engine::Destroy(figure->GetChild(scenes::kFigureVolumeChild));
  // The child count is read only after a frame has passed, so that the destruction has taken
  // effect.
  engine.Frame();
  // With the last child gone, the count equals its former index, and the children from 0 up to it
  // are all that remain.
  ASSERT_EQ(figure->childCount(), scenes::kFigureVolumeChild);
  EXPECT_EQ(figure->GetChild(0)->childCount(), scenes::kRiderPoseCount);
  EXPECT_EQ(figure->GetChild(2)->name(), "PizzaInHands");
  EXPECT_EQ(figure->GetChild(4)->name(), "Cash");
}

TEST_F(CityObjectsTest, DrivingTestsAreIndexedByNumberAndLinedWithHurdleTriggers) {
  ASSERT_EQ(objects.drivingTest.size(), 4u);
  EXPECT_EQ(objects.drivingTest[0], nullptr);
  for (int t = 1; t < 4; ++t) {
    SCOPED_TRACE("driving test " + std::to_string(t));
    const GameObject* course = objects.drivingTest[t];
    const auto& test = city().drivingTests[t];
    ASSERT_NE(course, nullptr);
    EXPECT_FALSE(course->activeSelf());
    // The children of a course have fixed places: 0 is the start pose, 1 holds the hurdles, and 2
    // holds the finish, whose own first child is the finish pose.
    EXPECT_TRUE(StandsAt(course->GetChild(0), test.start));
    const GameObject* hurdles = course->GetChild(1);
    ASSERT_EQ(hurdles->childCount(), static_cast<int>(test.hurdles.size()));
    for (int k = 0; k < hurdles->childCount(); ++k) {
      // This exact spelling is also what the physics test counts, so the tag has to change in both
      // places or in neither.
      EXPECT_EQ(hurdles->GetChild(k)->tag(), "Vehicleee");
      EXPECT_TRUE(FillsBox(hurdles->GetChild(k), test.hurdles[k], true));
      EXPECT_NE(hurdles->GetChild(k)->GetComponentInChildren<MeshRenderer>(true), nullptr);
    }
    const GameObject* reach = course->GetChild(2)->GetChild(0);
    EXPECT_EQ(reach->tag(), "ReachPoint");
    EXPECT_TRUE(FillsBox(reach, test.finish, true));
    EXPECT_TRUE(StandsAt(reach->GetChild(0), test.finishPose));
  }
}

TEST_F(CityObjectsTest, GroundPlayAreaAndSpawnPointsFollowTheLayout) {
  // The play area is a trigger, so that riding out of it is reported without being blocked, while
  // the ground is solid and carries the rider.
  EXPECT_TRUE(FillsBox(objects.playArea, city().playArea, true));
  EXPECT_TRUE(FillsBox(objects.ground, city().ground, false));
  ASSERT_EQ(objects.taxiSpawnPoints->childCount(), static_cast<int>(city().bikeStarts.size()));
  for (int k = 0; k < objects.taxiSpawnPoints->childCount(); ++k)
    EXPECT_TRUE(StandsAt(objects.taxiSpawnPoints->GetChild(k), city().bikeStarts[k]));
  ASSERT_EQ(objects.customerSpawnPoints->childCount(), static_cast<int>(city().customerSpawns.size()));
  for (int k = 0; k < objects.customerSpawnPoints->childCount(); ++k) {
    const GameObject* point = objects.customerSpawnPoints->GetChild(k);
    EXPECT_TRUE(StandsAt(point, city().customerSpawns[k].figure));
    EXPECT_FALSE(point->activeSelf()) << "shown while a customer waits there";
  }
}

TEST_F(CityObjectsTest, EverySolidThingIsDrawnAndEveryDrawingHasASize) {
  int solids = 0, drawn = 0;
  for (const auto& object : engine.objects()) {
    auto* box = object->GetComponent<BoxCollider>();
    // Trigger boxes are passed over: they may be invisible, but something that stops the rider
    // must have a mesh on itself or below it.
    if (box && !box->isTrigger) {
      ++solids;
      EXPECT_NE(object->GetComponentInChildren<MeshRenderer>(true), nullptr) << object->name();
    }
    if (auto* mesh = object->GetComponent<MeshRenderer>()) {
      ++drawn;
      Vector3 scale = object->transform()->lossyScale();
      // A zero on one axis would flatten the mesh and a negative one would mirror it, so all three
      // must be positive.
      EXPECT_TRUE(scale.x > 0 && scale.y > 0 && scale.z > 0) << object->name();
      EXPECT_TRUE(mesh->enabled());
    }
  }
  // The exact total means that missions, driving tests and spawn points add triggers only. One
  // stray solid collider among them would raise it.
  EXPECT_EQ(solids, static_cast<int>(city().buildings.size()) + 1);  // and the ground
  EXPECT_GT(drawn, solids);
}

}  // namespace
