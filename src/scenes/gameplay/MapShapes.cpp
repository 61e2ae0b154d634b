#include "scenes/gameplay/MapShapes.h"

#include <string>

#include "platform/engine/Transform.h"
#include "platform/kits/MotorbikeController.h"
#include "platform/engine/MeshBuilder.h"
#include "scenes/ArtPalette.h"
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
const Color kMapGround = palette::Hex(0x5f8f3a);  // the grass, a step darker
const Color kMapBlock = palette::kPavement;
const Color kMapPark = palette::kGrass;
const Color kMapRoad = palette::kAsphalt;
const Color kMapCentreLine = palette::kCentreLine;
const Color kMapTargetRim = palette::kPanelEdge;
const Color kMapTargetCore = palette::kLanePaint;
constexpr float kMapCentreLineWidth = 2.4f;  // metres: about a texel of the map's picture
constexpr float kMapSeaShown = 60;           // metres of sea beyond the quay: past the map's edge

// The beacon over the target in the level view: a glowing beam taller than
// any roof, a ring where it meets the ground, a bright head on top.
constexpr float kBeaconHeight = 140;
constexpr float kBeaconWidth = 1.8f;
constexpr float kBeaconRing = 6.0f;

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

// A road on the map: asphalt, an avenue with its yellow centre line; built in
// metres round the road's middle, then put into its flat shape's frame.
void DrawAsRoad(GameObject* flat, const RoadSegment& segment) {
  const CityBox& road = segment.carriageway;
  const Vector3 half = road.size * 0.5f;
  engine::MeshBuilder b;
  b.Box({-half.x, -kSlab / 2, -half.z}, {half.x, kSlab / 2, half.z}, kMapRoad, engine::MeshBuilder::kBottom);
  if (segment.lanesPerDirection > 1) {
    const bool alongX = road.size.x >= road.size.z;
    const Vector3 line = alongX ? Vector3(half.x, 0, kMapCentreLineWidth / 2) : Vector3(kMapCentreLineWidth / 2, 0, half.z);
    const float y = kSlab / 2 + 0.05f;
    b.Quad({-line.x, y, -line.z}, {line.x, y, -line.z}, {line.x, y, line.z}, {-line.x, y, line.z}, {0, 1, 0},
           kMapCentreLine);
  }
  std::shared_ptr<engine::Mesh> mesh = b.Build();
  const Vector3 size(road.size.x, kSlab, road.size.z);
  for (engine::ColoredVertex& v : mesh->vertices) {
    v.position /= size;
    v.normal = engine::PackedNormal(glm::normalize(v.normal.Unpacked() * size));
  }
  mesh->UpdateBounds();
  auto* renderer = flat->GetComponent<engine::MeshRenderer>();
  renderer->mesh = std::move(mesh);
  renderer->color = {1, 1, 1, 1};
}

GameObject* BuildMapRoads(GameObject* map, const CityLayout& city) {
  GameObject* roads = MapHolder(map, "Roads");
  for (size_t k = 0; k < city.segments.size(); ++k)
    DrawAsRoad(AddFlat(roads, "Road " + std::to_string(k + 1), city.segments[k].carriageway, kMapRoadHeight, kMapRoad),
               city.segments[k]);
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

GameObject* BuildMapHarbour(GameObject* map, const CityLayout& city) {
  const Waterfront& front = city.waterfront;
  if (!front.IsUsed()) return nullptr;
  GameObject* harbour = MapHolder(map, "Harbour");
  const CityBox sea = CityBox::FromMinMax({front.sea.Min().x, 0, front.sea.Min().z},
                                          {front.sea.Max().x, 0, front.sea.Min().z + kMapSeaShown});
  AddFlat(harbour, "Sea", sea, kMapGroundHeight, palette::kSea);
  for (size_t k = 0; k < front.roads.size(); ++k)
    DrawAsRoad(AddFlat(harbour, "Road " + std::to_string(k + 1), front.roads[k].carriageway, kMapRoadHeight, kMapRoad),
               front.roads[k]);
  for (size_t k = 0; k < front.junctions.size(); ++k)
    AddFlat(harbour, "Junction " + std::to_string(k + 1), front.junctions[k].square, kMapRoadHeight, kMapRoad);
  return harbour;
}

// A pin in the guide's colour: a dark rim, the coloured head with a white
// core, and its point towards the south edge of the map, so it reads on the
// roads and the blocks alike.
GameObject* BuildMapPin(GameObject* marker, float markSize) {
  GameObject* mark = AddPoint(marker, "Mark", {0, 0, 0});
  mark->SetLayer(kMapOnlyLayer);
  const float head = markSize * 1.2f;
  const Vector3 point(0, 0, -head * 0.55f);
  AddPart(mark, "Rim", PrimitiveShape::Cylinder, {0, 0, 0}, {head * 1.25f, kSlab, head * 1.25f}, kMapTargetRim);
  AddPart(mark, "Point", PrimitiveShape::Cube, point, {head * 0.62f, kSlab, head * 0.62f}, kMapTargetRim, {0, 45, 0});
  AddPart(mark, "Head", PrimitiveShape::Cylinder, {0, kSlab, 0}, {head, kSlab, head}, palette::kGuide);
  AddPart(mark, "Tip", PrimitiveShape::Cube, point + Vector3(0, kSlab, 0.08f * head), {head * 0.42f, kSlab, head * 0.42f},
          palette::kGuide, {0, 45, 0});
  AddPart(mark, "Core", PrimitiveShape::Cylinder, {0, 2 * kSlab, 0}, {head * 0.4f, kSlab, head * 0.4f}, kMapTargetCore);
  for (GameObject* part : mark->children()) part->SetLayer(kMapOnlyLayer);
  return mark;
}

// The beacon stands in the level, under the map's mark (which floats at
// kMapTargetHeight): offsets are from there down to the street.
GameObject* BuildBeacon(GameObject* marker) {
  GameObject* beacon = AddPoint(marker, "Beacon", {0, -kMapTargetHeight, 0});
  const Color beam{palette::kGuide.r, palette::kGuide.g, palette::kGuide.b, 0.55f};
  const Color ring{palette::kGuide.r, palette::kGuide.g, palette::kGuide.b, 0.45f};
  GameObject* parts[] = {
      AddPart(beacon, "Beam", PrimitiveShape::Cylinder, {0, kBeaconHeight / 2, 0},
              {kBeaconWidth, kBeaconHeight, kBeaconWidth}, beam),
      AddPart(beacon, "Ring", PrimitiveShape::Cylinder, {0, 0.12f, 0}, {kBeaconRing, 0.08f, kBeaconRing}, ring),
      AddPart(beacon, "Head", PrimitiveShape::Sphere, {0, kBeaconHeight, 0}, Vector3(kBeaconWidth * 2.6f),
              palette::kGuide),
  };
  for (GameObject* part : parts) {
    auto* renderer = part->GetComponent<engine::MeshRenderer>();
    renderer->material = "Glow";
    renderer->castShadows = false;
  }
  return beacon;
}

GameObject* BuildMapTargetMarker(GameObject* map, engine::MotorbikeController* ridden, float markSize) {
  GameObject* marker = MapHolder(map, "TargetMarker");
  GameObject* mark = BuildMapPin(marker, markSize);
  GameObject* beacon = BuildBeacon(marker);
  mark->SetActive(false);  // until the bike has a target
  beacon->SetActive(false);
  auto* follow = marker->AddComponent<MapTargetMarker>();
  follow->bike = ridden;
  follow->mark = mark;
  follow->beacon = beacon;
  follow->height = kMapTargetHeight;
  return marker;
}

}  // namespace scenes
