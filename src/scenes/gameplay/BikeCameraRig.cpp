#include "scenes/gameplay/BikeCameraRig.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioListener.h"
#include "platform/engine/Transform.h"
#include "platform/kits/Camera.h"
#include "platform/kits/ChaseCamera.h"
#include "platform/kits/MotorbikeController.h"

namespace scenes {

namespace {
constexpr float kMapFieldOfView = 60.0f;
constexpr float kMapMargin = 1.1f;  // a little ground round the play area
}  // namespace

engine::GameObject* BuildBikeCamera() {
  engine::GameObject* rig = engine::GameObject::Create("BikeCamera");
  rig->AddComponent<engine::ChaseCamera>();
  engine::GameObject* lens = engine::GameObject::Create("MainCamera", rig);
  lens->SetTag("MainCamera");
  lens->AddComponent<engine::Camera>();
  lens->AddComponent<engine::AudioListener>();  // the player hears from behind the bike
  return rig;
}

void FollowBike(engine::GameObject* rig, engine::MotorbikeController& bike) {
  auto* chase = rig->GetComponent<engine::ChaseCamera>();
  chase->bikeScript = &bike;
  chase->target = bike.transform();
  chase->SnapToTarget();
}

engine::GameObject* BuildMapCamera(const CityLayout& city) {
  engine::GameObject* map = engine::GameObject::Create("Map");
  engine::GameObject* eye = engine::GameObject::Create("MapCamera", map);
  const float halfSpan = std::max(city.playArea.size.x, city.playArea.size.z) * 0.5f * kMapMargin;
  const float height = halfSpan / std::tan(glm::radians(kMapFieldOfView * 0.5f));
  eye->transform()->SetPosition({city.playArea.center.x, height, city.playArea.center.z});
  eye->transform()->SetEulerAngles({90, 0, 0});  // looking down, north up
  auto* lens = eye->AddComponent<engine::Camera>();
  lens->fieldOfView = kMapFieldOfView;
  lens->farClipPlane = height + 50;
  return map;
}

}  // namespace scenes
