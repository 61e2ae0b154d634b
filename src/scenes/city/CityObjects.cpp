/*
 * Turns the city's plain data into a tree of scene objects under one root and hands back pointers
 * to its main branches. Roads, blocks and buildings share one path: AddMesh places and scales a
 * primitive, then DrawAs gives its renderer a mesh built in world metres and fitted to that
 * object's frame. Fine detail goes into separate objects with a limited draw distance. The
 * ground's and the buildings' colliders sit on unscaled parents of the drawn shapes, so their
 * sizes stay in metres.
 */
#include "scenes/city/CityObjects.h"

#include <array>
#include <string>

#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "scenes/ArtPalette.h"
#include "scenes/city/CityArt.h"
#include "scenes/city/CityConfig.h"
#include "scenes/city/CityMeshes.h"
#include "scenes/city/MissionObjects.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveShape;
using engine::Vector3;

const Color kSpawnMark{1.0f, 0.55f, 0.1f, 0.6f};
const Color kWhite{1, 1, 1, 1};  // meshes carry their own colours
constexpr float kSidewalkTop = 0.03f;
constexpr float kLowRise = 12.0f;   // metres: brick houses below, concrete blocks above
constexpr float kHighRise = 30.0f;  // glass towers above

// The object's renderer draws mesh (in world metres) instead of its shape.
engine::MeshRenderer* DrawAs(GameObject* object, std::shared_ptr<engine::Mesh> mesh) {
  // The object must already carry a renderer and have its final position and scale, as AddMesh
  // leaves it: the mesh is fitted to the transform read here, so moving or scaling the object
  // afterwards moves or stretches the mesh too.
  auto* renderer = object->GetComponent<engine::MeshRenderer>();
  const engine::Transform* t = object->transform();
  renderer->mesh = ToFrame(std::move(mesh), t->position(), t->lossyScale());
  // Replaces the colour given to AddMesh; the material name stays as it was.
  renderer->color = kWhite;
  return renderer;
}

// Detail of the town drawn near the eye only: an object of its own at the
// origin, its mesh in world metres.
void AddDetail(GameObject* parent, const std::string& name, std::shared_ptr<engine::Mesh> mesh, float reach,
               bool castShadows) {
  // Leaves before an object is made, so a stretch without paint or a building without detail adds
  // nothing to the scene. The mesh itself must not be null.
  if (mesh->indices.empty()) return;
  engine::MeshRenderer* renderer =
      DrawAs(AddMesh(parent, name, PrimitiveShape::Cube, {0, 0, 0}, {1, 1, 1}, kWhite), std::move(mesh));
  renderer->drawDistance = reach;
  renderer->castShadows = castShadows;
}

// The centre is an offset from the object. Buildings stand at their box's centre and need none;
// the ground's object stands at street level and does.
void AddSolidBox(GameObject* object, const Vector3& size, const Vector3& center = {0, 0, 0}) {
  auto* box = object->AddComponent<engine::BoxCollider>();
  box->size = size;
  box->center = center;
}

GameObject* BuildGround(GameObject* root, const CityLayout& city) {
  const CityBox& ground = city.ground;
  // The object sits at y = 0 and the collider is shifted down instead. For a slab from -1 to 0 the
  // offset is -0.5, which puts the solid top at street level, where the plane is drawn.
  GameObject* object = CreateAt("Ground", root, Vector3(ground.center.x, 0, ground.center.z));
  AddSolidBox(object, ground.size, {0, ground.center.y, 0});
  AddMesh(object, "Mesh", PrimitiveShape::Plane, object->transform()->position(), ground.size, palette::kGrass,
          "Grass");
  return object;
}

GameObject* BuildRoads(GameObject* root, const CityLayout& city) {
  GameObject* roads = GameObject::Create("Roads", root);
  for (size_t k = 0; k < city.segments.size(); ++k) {
    const CityBox& surface = city.segments[k].carriageway;
    DrawAs(AddMesh(roads, "Road " + std::to_string(k + 1), PrimitiveShape::Cube, surface.center, surface.size,
                   palette::kAsphalt, "Asphalt"),
           RoadSegmentMesh(city.segments[k]));
    // The paint is apart from the asphalt so that it can have its own reach: beyond
    // kRoadPaintReach the road surface is still drawn without its markings.
    AddDetail(roads, "Road " + std::to_string(k + 1) + " Paint", RoadPaintMesh(city.segments[k]), kRoadPaintReach,
              false);
  }
  for (size_t k = 0; k < city.junctions.size(); ++k) {
    const CityBox& square = city.junctions[k].square;
    DrawAs(AddMesh(roads, "Junction " + std::to_string(k + 1), PrimitiveShape::Cube, square.center, square.size,
                   palette::kAsphalt, "Asphalt"),
           JunctionMesh(city.junctions[k]));
  }
  return roads;
}

// The furniture standing on each block's slab, by block.
std::vector<std::vector<const StreetItem*>> FurnitureByBlock(const CityLayout& city) {
  // Holds pointers into city.furniture, so the result is valid only while that list is left
  // unchanged.
  std::vector<std::vector<const StreetItem*>> byBlock(city.blocks.size());
  for (const StreetItem& item : city.furniture)
    for (size_t k = 0; k < city.blocks.size(); ++k)
      if (city.blocks[k].lot.GrownFlat(city.sidewalkWidth).FlatDistance(item.position) == 0) {
        // The first slab that holds the item takes it, and the break keeps an item on a shared
        // edge from being drawn twice. An item on no slab is left out.
        byBlock[k].push_back(&item);
        break;
      }
  return byBlock;
}

GameObject* BuildBlocks(GameObject* root, const CityLayout& city) {
  GameObject* blocks = GameObject::Create("Blocks", root);
  const auto furniture = FurnitureByBlock(city);
  for (size_t k = 0; k < city.blocks.size(); ++k) {
    const CityBlock& block = city.blocks[k];
    std::string name = "Block " + std::to_string(block.column) + "," + std::to_string(block.row);
    CityBox slab = block.lot.GrownFlat(city.sidewalkWidth);
    // Half the thickness as height puts the box's underside at street level. This box only sets
    // the object's frame; the drawn heights come from PavementMesh, since ToFrame cancels the
    // scale.
    Vector3 center(slab.center.x, kSidewalkTop * 0.5f, slab.center.z);
    DrawAs(AddMesh(blocks, name, PrimitiveShape::Cube, center, {slab.size.x, kSidewalkTop, slab.size.z},
                   palette::kPavement, "Pavement"),
           PavementMesh(block, city.sidewalkWidth));
    // Beside its slab, not under it: a child would take on the slab's scale.
    if (block.park)
      DrawAs(AddMesh(blocks, name + " Lawn", PrimitiveShape::Plane,
                     {block.lot.center.x, kSidewalkTop + 0.005f, block.lot.center.z}, block.lot.size, palette::kGrass,
                     "Grass"),
             ParkMesh(block));
    if (!furniture[k].empty()) AddDetail(blocks, name + " Street", FurnitureMesh(furniture[k]), kFurnitureReach, false);
  }
  return blocks;
}

std::string FacadeFor(float height) {
  // Both limits are exclusive: 30 m is still Concrete and 12 m still Brick.
  if (height > kHighRise) return "Glass";
  return height > kLowRise ? "Concrete" : "Brick";
}

GameObject* BuildBuildings(GameObject* root, const CityLayout& city) {
  GameObject* buildings = GameObject::Create("Buildings", root);
  // Both lists are read with the same index as city.buildings, so they must keep its order and
  // length.
  const std::vector<bool> landmarks = LandmarkBuildings(city);
  const std::vector<std::array<bool, 4>> street = StreetWalls(city);
  for (size_t k = 0; k < city.buildings.size(); ++k) {
    const CityBox& box = city.buildings[k];
    GameObject* building = CreateAt("Building " + std::to_string(k + 1), buildings, box.center);
    building->SetTag("Building");
    // The collider goes on the unscaled parent; the scaled cube below it is only for drawing.
    AddSolidBox(building, box.size);
    BuildingArt art = BuildingMeshes(box, k, landmarks[k], street[k]);
    DrawAs(AddMesh(building, "Mesh", PrimitiveShape::Cube, box.center, box.size,
                   palette::kWalls[k % std::size(palette::kWalls)], FacadeFor(box.size.y)),
           std::move(art.shell));
    AddDetail(building, "Facade", std::move(art.detail), kFacadeReach, false);
  }
  return buildings;
}

GameObject* BuildPlayArea(GameObject* root, const CityLayout& city) {
  GameObject* area = CreateAt("PlayArea", root, city.playArea.center);
  auto* bounds = area->AddComponent<engine::BoxCollider>();
  // A trigger reports what enters or leaves without blocking it, so a bike can ride out of the
  // area.
  bounds->isTrigger = true;
  bounds->size = city.playArea.size;
  return area;
}

GameObject* BuildStartPoints(GameObject* root, const CityLayout& city) {
  GameObject* points = GameObject::Create("TaxiSpawnPoints", root);
  for (size_t k = 0; k < city.bikeStarts.size(); ++k) {
    // The turned pose is a child, but CreateAt sets it in world space, so the start's own rotation
    // doesn't shift it.
    GameObject* start = CreateAt("BikeStart " + std::to_string(k + 1), points, city.bikeStarts[k]);
    // The spawner may turn the bike round here to face its first target.
    if (k < city.bikeStartsTurned.size()) CreateAt("OtherWay", start, city.bikeStartsTurned[k]);
  }
  return points;
}

// Each point is shown (a mark on the sidewalk) while a customer waits there.
GameObject* BuildCustomerSpawnPoints(GameObject* root, const CityLayout& city) {
  GameObject* points = GameObject::Create("CustomerSpawnPoints", root);
  for (size_t k = 0; k < city.customerSpawns.size(); ++k) {
    const CityPose& figure = city.customerSpawns[k].figure;
    GameObject* point = CreateAt("SpawnPoint " + std::to_string(k + 1), points, figure);
    // The mark is 0.02 m thick and centred 0.04 m above the figure's position, so it spans 0.03 to
    // 0.05 m and its underside lies level with kSidewalkTop.
    AddMesh(point, "Mark", PrimitiveShape::Cylinder, figure.position + Vector3(0, kSidewalkTop + 0.01f, 0),
            {1.2f, 0.02f, 1.2f}, kSpawnMark);
    // Points start out inactive, and nothing here switches them on.
    point->SetActive(false);
  }
  return points;
}

void BuildLayouts(GameObject* root, const CityLayout& city, CityObjects& objects) {
  GameObject* missions = GameObject::Create("Missions", root);
  // Full-length lists of nulls let a mission's number serve as its index. Entry 0 and unused
  // missions stay null, so readers must check before using one.
  objects.missions.assign(kMissionSlots, nullptr);
  objects.missionTargets.assign(kMissionSlots, nullptr);
  for (int n = 1; n < kMissionSlots && n < static_cast<int>(city.missions.size()); ++n) {
    if (!city.missions[n].IsUsed()) continue;
    objects.missions[n] = BuildMissionLayout(missions, n, city.missions[n]);
    // Found by name, so this string must match the child that BuildMissionLayout creates.
    objects.missionTargets[n] = objects.missions[n]->FindChild("ReturnTarget");
  }
  GameObject* tests = GameObject::Create("DrivingTests", root);
  objects.drivingTest.assign(kDrivingTestSlots, nullptr);
  // Stops at the shorter of the slots and the layout's list, so a short list leaves the remaining
  // entries null.
  for (int n = 1; n < kDrivingTestSlots && n < static_cast<int>(city.drivingTests.size()); ++n)
    if (city.drivingTests[n].IsUsed()) objects.drivingTest[n] = BuildDrivingTest(tests, n, city.drivingTests[n]);
}

}  // namespace

// The root has to come first, as the branches are created under it. The builders after it read
// only the layout and the root, not each other's results. BuildLayouts takes objects by reference
// because it fills three lists at once.
CityObjects BuildCityObjects(const CityLayout& city) {
  CityObjects objects;
  objects.root = GameObject::Create("City");
  objects.ground = BuildGround(objects.root, city);
  objects.roads = BuildRoads(objects.root, city);
  objects.blocks = BuildBlocks(objects.root, city);
  objects.buildings = BuildBuildings(objects.root, city);
  objects.playArea = BuildPlayArea(objects.root, city);
  objects.taxiSpawnPoints = BuildStartPoints(objects.root, city);
  objects.customerSpawnPoints = BuildCustomerSpawnPoints(objects.root, city);
  BuildLayouts(objects.root, city, objects);
  return objects;
}

}  // namespace scenes
