// The garage's 3D showcase under the menu's world: the five bikes under
// "allCars", each spinning on its own turntable, one camera spot in front of
// each bike and the showcase camera that glides between the spots.
//   /World/Garage/allCars/Bike 1 .. Bike 5     child n - 1 is bike n; bike 1 shown
//   /World/Garage/Turntables/Turntable1 .. 5
//   /World/Garage/CameraSpots/Spot1 .. Spot5    Cameraposition
//   /World/Garage/ShowcaseCamera                the menu's main camera, CameraFollowPlayer
#pragma once

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

class CameraFollowPlayer;

namespace scenes {

inline constexpr float kGarageBikeSpacing = 6.0f;  // metres between turntables

struct GarageShowcase {
  engine::GameObject* allCars = nullptr;
  std::vector<engine::Ref<engine::Transform>> cameraSpots;
  CameraFollowPlayer* camera = nullptr;
};

GarageShowcase BuildGarageShowcase(engine::GameObject* world);

}  // namespace scenes
