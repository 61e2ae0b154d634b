/*
 * Lays the garage's bikes out in a row along x, each with a turntable below and a camera spot in
 * front. All three take their x from BikeX, so changing the spacing moves them together. Numbers
 * count from 1 here, while child and vector indices count from 0. BuildGarageShowcase makes the
 * spots before the camera, because the camera starts on the first of them, and returns the pieces
 * that the garage script steers.
 */
#include "scenes/menu/GarageShowcase.h"

#include <string>

#include "gameplay/CameraFollowPlayer.h"
#include "gameplay/RotateBike.h"
#include "platform/audio/AudioListener.h"
#include "platform/kits/BikeModel.h"
#include "platform/kits/Camera.h"
#include "platform/kits/MotorbikeController.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/gameplay/PlayerBikes.h"
#include "scenes/gameplay/ScenePart.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vector3;

const engine::Color kTurntable{0.35f, 0.36f, 0.40f};
const engine::Color kFloor{0.16f, 0.16f, 0.18f};
// The camera stands in front of and above the bike, looking slightly down.
const Vector3 kSpotOffset{0, 1.7f, -4.2f};
const Vector3 kSpotTurn{12, 0, 0};

// Bike 1 stands at x = 0 and, with a spacing of 6, bike 5 at x = 24.
float BikeX(int number) { return static_cast<float>(number - 1) * kGarageBikeSpacing; }

// A rideable bike turned into a showpiece: held still, deaf to the controls.
GameObject* AddShowBike(GameObject* allCars, int number) {
  GameObject* bike = BuildBike(allCars, number, BikeWiring{});
  bike->SetTag("Untagged");  // nothing in the menu is the player
  // Kinematic, so gravity and collisions do not move the bike off its turntable.
  if (auto* body = bike->GetComponent<engine::Rigidbody>()) body->isKinematic = true;
  if (auto* controller = bike->GetComponent<engine::MotorbikeController>()) {
    controller->SetEnabled(false);
    // The ride height comes from the controller, so the bike is placed inside this check.
    // Disabling the controller leaves the value readable.
    bike->transform()->SetLocalPosition({BikeX(number), controller->rideHeight, 0});
  }
  bike->AddComponent<RotateBike>();
  bike->SetActive(number == 1);  // the garage opens on bike 1
  return bike;
}

void AddStage(GameObject* garage) {
  GameObject* tables = AddPoint(garage, "Turntables", {0, 0, 0});
  for (int number = 1; number <= engine::BikeModel::kCount; ++number)
    AddPart(tables, "Turntable" + std::to_string(number), engine::PrimitiveShape::Cylinder, {BikeX(number), 0.05f, 0},
            {2.8f, 0.1f, 2.8f}, kTurntable);
  // The floor reaches one spacing past the bikes at both ends. For five bikes the length is 24 +
  // 12 = 36 and the centre 18 - 6 = 12, so it runs from -6 to 30. Its centre lies half its
  // thickness below zero, which puts its top at y = 0.
  const float length = BikeX(engine::BikeModel::kCount) + 2 * kGarageBikeSpacing;
  AddPart(garage, "Floor", engine::PrimitiveShape::Cube, {length / 2 - kGarageBikeSpacing, -0.05f, 0},
          {length, 0.1f, 14}, kFloor);
}

// Returns the spots in bike order. Each one is the bike's position plus the shared offset, so spot
// 3 is at (12, 1.7, -4.2).
std::vector<engine::Ref<engine::Transform>> AddCameraSpots(GameObject* garage) {
  GameObject* spots = AddPoint(garage, "CameraSpots", {0, 0, 0});
  std::vector<engine::Ref<engine::Transform>> found;
  for (int number = 1; number <= engine::BikeModel::kCount; ++number) {
    GameObject* spot = AddPoint(spots, "Spot" + std::to_string(number), Vector3{BikeX(number), 0, 0} + kSpotOffset);
    spot->transform()->SetLocalEulerAngles(kSpotTurn);
    found.emplace_back(spot->transform());
  }
  return found;
}

CameraFollowPlayer* AddCamera(GameObject* garage, engine::Transform* firstSpot) {
  GameObject* camera = GameObject::Create("ShowcaseCamera", garage);
  camera->SetTag("MainCamera");
  camera->AddComponent<engine::Camera>();
  camera->AddComponent<engine::AudioListener>();  // the menu's ear, as the bike camera is the level's
  // Starts the camera on the first spot, so the garage does not open with a glide from the origin.
  // World position and rotation are used because the camera and the spot have different parents.
  camera->transform()->SetPosition(firstSpot->position());
  camera->transform()->SetRotation(firstSpot->rotation());
  auto* follow = camera->AddComponent<CameraFollowPlayer>();
  follow->target = firstSpot;
  return follow;
}

}  // namespace

GarageShowcase BuildGarageShowcase(GameObject* world) {
  GameObject* garage = GameObject::Create("Garage", world);
  GarageShowcase showcase;
  showcase.allCars = GameObject::Create("allCars", garage);
  for (int number = 1; number <= engine::BikeModel::kCount; ++number) AddShowBike(showcase.allCars, number);
  AddStage(garage);
  showcase.cameraSpots = AddCameraSpots(garage);
  // front() needs at least one spot, so the bike count must not be zero.
  showcase.camera = AddCamera(garage, showcase.cameraSpots.front().get());
  return showcase;
}

}  // namespace scenes
