/*
 * Builds the scene objects for missions and driving tests from their planned layouts. Both
 * builders make a parent, add the children in a fixed order and switch the parent off at the end.
 * Mission layouts get their people from BuildCustomerFigure, which also makes the hidden riding
 * poses, the props and the parking volume. Other code finds these objects by child index and tag,
 * so adding, removing or reordering a child changes what those indexes mean.
 */
#include "scenes/city/MissionObjects.h"

#include <array>
#include <functional>
#include <string>

#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "scenes/PersonFigure.h"
#include "scenes/city/CityMeshes.h"

namespace scenes {

namespace {

using engine::Color;
using engine::PrimitiveShape;
using engine::Vector3;

const Color kPizzaBox{0.78f, 0.62f, 0.40f};
const Color kCash{0.35f, 0.70f, 0.35f};
const Color kParkingMark{1.0f, 0.85f, 0.1f, 0.45f};
const Color kHurdle{0.95f, 0.45f, 0.1f};
const Color kFinishPost{0.95f, 0.95f, 0.95f};
const Color kFinishBanner{0.1f, 0.6f, 0.2f};
const std::array<Color, 6> kClothes{{{0.8f, 0.2f, 0.2f},
                                     {0.2f, 0.4f, 0.8f},
                                     {0.9f, 0.75f, 0.2f},
                                     {0.5f, 0.3f, 0.7f},
                                     {0.2f, 0.65f, 0.6f},
                                     {0.9f, 0.5f, 0.6f}}};

constexpr float kPillionBehind = 0.45f;  // behind the bike's pose
constexpr float kPillionSeat = 0.85f;    // seat height of bike 1; later bikes sit a little higher
constexpr float kSeatStep = 0.04f;

// The centre is relative to the object, so callers pass an offset rather than a world position.
engine::BoxCollider* AddTrigger(engine::GameObject* object, const Vector3& size, const Vector3& center) {
  auto* trigger = object->AddComponent<engine::BoxCollider>();
  trigger->isTrigger = true;
  trigger->size = size;
  trigger->center = center;
  return trigger;
}

// Where the customer sits on bike n (1..5) once the bike stands in the
// hand-over pose.
void AddRiderPoses(engine::GameObject* figure, const CustomerSite& site, const PersonLook& look) {
  engine::GameObject* poses = engine::GameObject::Create("RiderPoses", figure);
  const Vector3 back = -site.handOver.Forward();
  // Takes index 0 so that a bike's number is also the index of its rider.
  engine::GameObject::Create("Unused", poses)->SetActive(false);
  for (int bike = 1; bike <= 5; ++bike) {
    // The seat rises from 0.85 for bike 1 to 0.85 + 4 * 0.04 = 1.01 for bike 5.
    float seat = kPillionSeat + kSeatStep * (bike - 1);
    Vector3 at = site.handOver.position + back * kPillionBehind + Vector3(0, seat, 0);
    engine::GameObject* rider =
        CreateAt("OnBike" + std::to_string(bike), poses, CityPose{at, site.handOver.yawDegrees});
    AddSeatedPassenger(rider, look);
    rider->SetActive(false);
  }
  // The box sits 0.9 m behind the bike's pose and 0.95 m up, clear behind the passenger. Being
  // added after the five riders makes it child 6.
  Vector3 rack = site.handOver.position + back * (kPillionBehind + 0.45f) + Vector3(0, kPillionSeat + 0.1f, 0);
  AddMesh(poses, "PizzaBox", PrimitiveShape::Cube, rack, {0.45f, 0.08f, 0.45f}, kPizzaBox)->SetActive(false);
}

void AddVolume(engine::GameObject* figure, const std::string& name, const std::string& tag, const CustomerSite& site) {
  engine::GameObject* volume = CreateAt(name, figure, site.handOver);
  volume->SetTag(tag);
  // The site's box is measured along world axes, but this object is turned with the hand-over
  // pose, so the size has to be expressed in that frame.
  Vector3 size = SizeInFrame(site.volume, site.handOver.yawDegrees);
  // The two points differ only in height, by half the volume's height, so the offset holds at
  // whatever heading the object has.
  AddTrigger(volume, size, site.volume.center - site.handOver.position);
  CreateAt("HandOverPose", volume, site.handOver);
  // Raised 3 cm so the flat mark does not share a plane with street level. It is made after
  // HandOverPose, which has to stay child 0.
  AddMesh(volume, "Marking", PrimitiveShape::Plane, site.handOver.position + Vector3(0, 0.03f, 0), size, kParkingMark);
}

}  // namespace

engine::GameObject* BuildCustomerFigure(engine::GameObject* parent, const std::string& name, const std::string& tag,
                                        const CustomerSite& site, Color clothes) {
  engine::GameObject* figure = CreateAt(name, parent, site.figure);
  figure->SetTag(tag);
  const Vector3 at = site.figure.position, ahead = site.figure.Forward();
  // The look follows from the name, so "Customer 1" has the same look number in every mission and
  // only the clothes differ. std::hash is not the same in every standard library, so the look can
  // vary between platforms.
  const PersonLook look = PersonLookNumber(static_cast<int>(std::hash<std::string>{}(name) % 97), clothes);
  // The calls from here to AddVolume set the child order: rider poses 0, body 1, pizza 2, head 3,
  // cash 4, volume 5.
  AddRiderPoses(figure, site, look);
  // A person in parts (PersonFigure) who waits where it stands, waving.
  const PersonLimbs limbs = AddStandingBody(CreateAt("Body", figure, site.figure), look);
  AddMesh(figure, "PizzaInHands", PrimitiveShape::Cube, at + ahead * 0.35f + Vector3(0, 1.0f, 0), {0.45f, 0.08f, 0.45f},
          kPizzaBox)
      ->SetActive(false);
  AddStandingHead(CreateAt("Head", figure, site.figure), look);
  AddMesh(figure, "Cash", PrimitiveShape::Cube, at + ahead * 0.3f + site.figure.Right() * 0.3f + Vector3(0, 1.1f, 0),
          {0.15f, 0.02f, 0.08f}, kCash)
      ->SetActive(false);
  // The volume carries the same tag as its figure, while its name tells a pick-up from a drop-off.
  AddVolume(figure, tag == "Customer" ? "PickUp" : "DropOff", tag, site);
  AddFigureMotion(figure, limbs, true);
  return figure;
}

engine::GameObject* BuildMissionLayout(engine::GameObject* parent, int number, const MissionLayout& mission) {
  engine::GameObject* layout = engine::GameObject::Create("Mission " + std::to_string(number), parent);
  CreateAt("StartPose", layout, mission.start);
  for (size_t k = 0; k < mission.customers.size(); ++k) {
    const MissionCustomer& customer = mission.customers[k];
    std::string n = std::to_string(k + 1);
    // Each customer uses two neighbouring colours, so pick-up and drop-off never match. In mission
    // 1 the first customer takes colours 1 and 2, the second 3 and 4; the remainder wraps round
    // after the sixth.
    Color pickUpClothes = kClothes[(number + 2 * k) % kClothes.size()];
    Color dropOffClothes = kClothes[(number + 2 * k + 1) % kClothes.size()];
    BuildCustomerFigure(layout, "Customer " + n, "Customer", customer.pickUp, pickUpClothes);
    BuildCustomerFigure(layout, "Destination " + n, "ReachPoint", customer.dropOff, dropOffClothes);
  }
  // Added after the figures, so its index depends on the number of customers; the start pose stays
  // at 0.
  CreateAt("ReturnTarget", layout, mission.returnTarget);
  layout->SetActive(false);
  return layout;
}

namespace {

void AddHurdles(engine::GameObject* course, const DrivingTestLayout& test) {
  engine::GameObject* hurdles = engine::GameObject::Create("Hurdles", course);
  for (size_t k = 0; k < test.hurdles.size(); ++k) {
    const CityBox& box = test.hurdles[k];
    // The object stands at the box's centre and is given no heading, so the world-axis size fits
    // as it is and the trigger needs no offset.
    engine::GameObject* hurdle = CreateAt("Hurdle " + std::to_string(k + 1), hurdles, box.center);
    hurdle->SetTag("Vehicleee");
    AddTrigger(hurdle, box.size, {0, 0, 0});
    AddMesh(hurdle, "Mesh", PrimitiveShape::Cube, box.center, box.size, kHurdle);
  }
}

void AddFinish(engine::GameObject* course, const DrivingTestLayout& test) {
  engine::GameObject* finish = CreateAt("Finish", course, test.finishPose);
  // The volume must be the first child of Finish, ahead of the posts and banner, and the pose the
  // first child of the volume.
  engine::GameObject* volume = CreateAt("ReachPoint", finish, test.finishPose);
  volume->SetTag("ReachPoint");
  Vector3 size = SizeInFrame(test.finish, test.finishPose.yawDegrees);
  AddTrigger(volume, size, test.finish.center - test.finishPose.position);
  CreateAt("HandOverPose", volume, test.finishPose);
  // For a 3 m lane the posts stand 1.8 m either side of the centre, and the 3.8 m banner reaches
  // 0.1 m past each post's middle.
  const Vector3 at = test.finishPose.position, side = test.finishPose.Right() * (test.laneWidth * 0.5f + 0.3f);
  AddMesh(finish, "PostLeft", PrimitiveShape::Cylinder, at - side + Vector3(0, 1.5f, 0), {0.2f, 3, 0.2f}, kFinishPost);
  AddMesh(finish, "PostRight", PrimitiveShape::Cylinder, at + side + Vector3(0, 1.5f, 0), {0.2f, 3, 0.2f}, kFinishPost);
  AddMesh(finish, "Banner", PrimitiveShape::Cube, at + Vector3(0, 2.8f, 0), {test.laneWidth + 0.8f, 0.5f, 0.1f},
          kFinishBanner);
}

}  // namespace

engine::GameObject* BuildDrivingTest(engine::GameObject* parent, int number, const DrivingTestLayout& test) {
  engine::GameObject* course = engine::GameObject::Create("DrivingTest " + std::to_string(number), parent);
  CreateAt("StartPose", course, test.start);
  // Hurdles go in before the finish to become child 1 and child 2, even when the hurdle list is
  // empty.
  AddHurdles(course, test);
  AddFinish(course, test);
  course->SetActive(false);
  return course;
}

}  // namespace scenes
