#include "scenes/gameplay/BikeCameraRig.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "gameplay/BikeImpacts.h"
#include "gameplay/BikeSounds.h"
#include "gameplay/ImpactSparks.h"
#include "gameplay/SpeedLines.h"
#include "platform/audio/Assets.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/kits/Camera.h"
#include "platform/kits/ChaseCamera.h"
#include "platform/kits/MotorbikeController.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RenderTexture.h"
#include "scenes/ArtPalette.h"
#include "scenes/audio/GameClips.h"
#include "scenes/gameplay/GamePlayLayers.h"
#include "scenes/gameplay/MapShapes.h"
#include "scenes/gameplay/ScenePart.h"

namespace scenes {

namespace {

using engine::GameObject;

constexpr float kMapFieldOfView = 60.0f;
constexpr float kMapMargin = 1.1f;  // a little ground round the play area
constexpr int kMapTexels = 256;     // per side of the map's picture
// The marker over the player's bike, seen by the map camera only.
constexpr float kMarkerShare = 0.05f;   // of the map's width across
constexpr float kMarkerHeight = 40.0f;  // metres over the bike, clear of the roofs
const engine::Color kMarkerColor{1.0f, 0.9f, 0.1f};
const engine::Color kMarkerNose{0.9f, 0.1f, 0.1f};

// A bright disc high over every bike, its red nose pointing the way the bike
// faces; only the one ridden is active, so only it shows.
void MarkBikes(float diameter) {
  std::vector<GameObject*> bikes;
  for (const auto& object : engine::Engine::Current().objects())
    if (object->CompareTag("Player") && object->GetComponent<engine::MotorbikeController>())
      bikes.push_back(object.get());
  for (GameObject* bike : bikes) {
    GameObject* marker = AddPoint(bike, "MapMarker", {0, kMarkerHeight, 0});
    GameObject* disc = AddPart(marker, "Disc", engine::PrimitiveShape::Cylinder, {0, 0, 0},
                               {diameter, diameter * 0.1f, diameter}, kMarkerColor);
    GameObject* nose = AddPart(marker, "Nose", engine::PrimitiveShape::Cube, {0, diameter * 0.1f, diameter * 0.3f},
                               {diameter * 0.25f, diameter * 0.1f, diameter * 0.45f}, kMarkerNose);
    for (GameObject* part : {marker, disc, nose}) part->SetLayer(kMapOnlyLayer);
  }
}

// The HUD's "MapView" (built before the map camera) shows the camera's picture.
void ShowOnMapView(const std::shared_ptr<engine::RenderTexture>& picture) {
  for (const auto& object : engine::Engine::Current().objects()) {
    if (object->name() != "MapView") continue;
    if (auto* view = object->GetComponent<engine::RawImage>()) {
      view->texture = picture;
      return;
    }
  }
  engine::Debug::LogWarning("map: the HUD has no MapView raw image; the town map is drawn but never shown");
}

// The ridden bike's engine, squeal, thump and horn, and its sparks (in the
// world, not on the bike, so they fly free of it).
void AddBikeFeel(engine::MotorbikeController& bike) {
  GameObject* self = bike.gameObject();
  auto* sounds = self->AddComponent<BikeSounds>();
  sounds->bike = &bike;
  sounds->engineLoop = engine::Assets::Clip(clips::kEngineLoop);
  sounds->tyreSqueal = engine::Assets::Clip(clips::kTyreSqueal);
  sounds->crashThump = engine::Assets::Clip(clips::kCrashThump);
  sounds->horn = engine::Assets::Clip(clips::kHorn);
  GameObject* pool = GameObject::Create("ImpactSparks");
  auto* sparks = pool->AddComponent<ImpactSparks>();
  sparks->hot = palette::kCoin;
  sparks->warm = palette::kButton;
  sparks->Build();
  auto* impacts = self->AddComponent<BikeImpacts>();
  impacts->sounds = sounds;
  impacts->sparks = sparks;
}

}  // namespace

engine::GameObject* BuildBikeCamera() {
  engine::GameObject* rig = engine::GameObject::Create("BikeCamera");
  rig->AddComponent<engine::ChaseCamera>();
  engine::GameObject* lens = engine::GameObject::Create("MainCamera", rig);
  lens->SetTag("MainCamera");
  auto* camera = lens->AddComponent<engine::Camera>();
  camera->cullingMask &= ~(1u << kMapOnlyLayer);
  lens->AddComponent<engine::AudioListener>();  // the player hears from behind the bike
  return rig;
}

void FollowBike(engine::GameObject* rig, engine::MotorbikeController& bike) {
  auto* chase = rig->GetComponent<engine::ChaseCamera>();
  chase->bikeScript = &bike;
  chase->target = bike.transform();
  chase->SnapToTarget();
  if (GameObject* lens = rig->FindChild("MainCamera"); lens && !lens->GetComponent<SpeedLines>())
    lens->AddComponent<SpeedLines>()->bike = &bike;
  AddBikeFeel(bike);
}

engine::GameObject* BuildMapCamera(const CityLayout& city, engine::MotorbikeController* ridden) {
  engine::GameObject* map = engine::GameObject::Create("Map");
  engine::GameObject* eye = engine::GameObject::Create("MapCamera", map);
  const float halfSpan = std::max(city.playArea.size.x, city.playArea.size.z) * 0.5f * kMapMargin;
  const float height = halfSpan / std::tan(glm::radians(kMapFieldOfView * 0.5f));
  eye->transform()->SetPosition({city.playArea.center.x, height, city.playArea.center.z});
  eye->transform()->SetEulerAngles({90, 0, 0});  // looking down, north up
  auto* lens = eye->AddComponent<engine::Camera>();
  lens->fieldOfView = kMapFieldOfView;
  lens->farClipPlane = height + 50;
  lens->cullingMask = 1u << kMapOnlyLayer;  // a plan of the town, not its roofs
  lens->targetTexture = std::make_shared<engine::RenderTexture>(kMapTexels, kMapTexels, "CityMap");
  ShowOnMapView(lens->targetTexture);
  const float markSize = 2 * halfSpan * kMarkerShare;
  MarkBikes(markSize);
  BuildMapGround(map, city);
  BuildMapRoads(map, city);
  BuildMapHarbour(map, city);
  BuildMapTargetMarker(map, ridden, markSize);
  return map;
}

}  // namespace scenes
