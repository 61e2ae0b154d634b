#include "scenes/gameplay/MapShapes.h"

#include <string>

#include "platform/engine/Transform.h"
#include "platform/kits/MotorbikeController.h"
#include "scenes/gameplay/GamePlayLayers.h"
#include "scenes/gameplay/MapTargetMarker.h"
#include "scenes/gameplay/ScenePart.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveShape;
using engine::Vector3;

constexpr float kSlab = 0.2f;  // thickness of every flat map shape
const Color kMapGround{0.16f, 0.30f, 0.18f};
const Color kMapBlock{0.42f, 0.42f, 0.40f};
const Color kMapPark{0.25f, 0.55f, 0.28f};
const Color kMapRoad{0.95f, 0.95f, 0.90f};
const Color kMapTarget{0.1f, 0.85f, 1.0f};
const Color kMapTargetRim{0.05f, 0.2f, 0.6f};

// A flat shape over box's footprint at height, on the map's layer.
GameObject* AddFlat(GameObject* owner, const std::string& name, const CityBox& box, float height, Color color) {
  GameObject* flat = AddPart(owner, name, PrimitiveShape::Cube, {box.center.x, height, box.center.z},
                             {box.size.x, kSlab, box.size.z}, color);
  flat->SetLayer(kMapOnlyLayer);
  return flat;
}

GameObject* MapHolder(GameObject* map, const std::string& name) {
  GameObject* holder = AddPoint(map, name, {0, 0, 0});  // "Map" stands at the origin
  holder->SetLayer(kMapOnlyLayer);
  return holder;
}

}  // namespace

GameObject* BuildMapRoads(GameObject* map, const CityLayout& city) {
  GameObject* roads = MapHolder(map, "Roads");
  for (size_t k = 0; k < city.segments.size(); ++k)
    AddFlat(roads, "Road " + std::to_string(k + 1), city.segments[k].carriageway, kMapRoadHeight, kMapRoad);
  for (size_t k = 0; k < city.junctions.size(); ++k)
    AddFlat(roads, "Junction " + std::to_string(k + 1), city.junctions[k].square, kMapRoadHeight, kMapRoad);
  return roads;
}

GameObject* BuildMapGround(GameObject* map, const CityLayout& city) {
  GameObject* ground = MapHolder(map, "Ground");
  AddFlat(ground, "Floor", city.playArea, kMapGroundHeight, kMapGround);
  for (size_t k = 0; k < city.blocks.size(); ++k) {
    const CityBlock& block = city.blocks[k];
    AddFlat(ground, "Block " + std::to_string(k + 1), block.lot, kMapBlockHeight, block.park ? kMapPark : kMapBlock);
  }
  return ground;
}

// A bright disc in a dark rim, so it reads on the light roads and the grey
// blocks alike.
GameObject* BuildMapTargetMarker(GameObject* map, engine::MotorbikeController* ridden, float markSize) {
  GameObject* marker = MapHolder(map, "TargetMarker");
  GameObject* mark = AddPoint(marker, "Mark", {0, 0, 0});
  mark->SetLayer(kMapOnlyLayer);
  AddPart(mark, "Rim", PrimitiveShape::Cylinder, {0, 0, 0}, {markSize * 1.3f, kSlab, markSize * 1.3f}, kMapTargetRim)
      ->SetLayer(kMapOnlyLayer);
  AddPart(mark, "Disc", PrimitiveShape::Cylinder, {0, kSlab, 0}, {markSize, kSlab, markSize}, kMapTarget)
      ->SetLayer(kMapOnlyLayer);
  mark->SetActive(false);  // until the bike has a target
  auto* follow = marker->AddComponent<MapTargetMarker>();
  follow->bike = ridden;
  follow->mark = mark;
  follow->height = kMapTargetHeight;
  return marker;
}

}  // namespace scenes
