/*
 * Creates the scene objects for a planned waterfront, all under one root. Roads, quay, furniture,
 * boats and breakwater pass through AddDrawing, which hangs a ready mesh on an object at the
 * origin. The sea is instead a stretched plane with its own layer and ocean material.
 */
#include "scenes/city/WaterfrontObjects.h"

#include <string>

#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "scenes/ArtPalette.h"
#include "scenes/city/CityArt.h"
#include "scenes/city/CityMeshes.h"
#include "scenes/city/WaterfrontArt.h"
#include "scenes/water/WaterScene.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::PrimitiveShape;
using engine::Vector3;

const engine::Color kWhite{1, 1, 1, 1};  // meshes carry their own colours
// How much of the mirrored town and sky the sea shows, and its foam along the wall.
constexpr float kSeaReflection = 0.6f;
constexpr float kSeaFoam = 1.5f;

// An object at the origin drawing mesh (in world metres); reach 0 draws it
// at any distance.
void AddDrawing(GameObject* parent, const std::string& name, std::shared_ptr<engine::Mesh> mesh, float reach = 0) {
  // An empty mesh leaves no object behind, so a lookup by name can find nothing. The pointer
  // itself must not be null.
  if (mesh->indices.empty()) return;
  GameObject* object = AddMesh(parent, name, PrimitiveShape::Cube, {0, 0, 0}, {1, 1, 1}, kWhite);
  auto* renderer = object->GetComponent<engine::MeshRenderer>();
  // Replaces the cube that AddMesh was asked for. The vertices are already in world metres, so the
  // frame is the origin at scale 1, matching the object.
  renderer->mesh = ToFrame(std::move(mesh), {0, 0, 0}, {1, 1, 1});
  renderer->drawDistance = reach;
  // Only drawings without a distance limit cast shadows: road surfaces and the breakwater do,
  // paint and boats don't.
  renderer->castShadows = reach == 0;
}

void BuildQuayRoads(GameObject* root, const Waterfront& front) {
  GameObject* roads = GameObject::Create("QuayRoads", root);
  // Numbers follow the plan's order, quay road first: with three streets, Road 1 and 2 are the
  // quay road and Road 3 to 5 the streets.
  for (size_t k = 0; k < front.roads.size(); ++k) {
    const std::string name = "Road " + std::to_string(k + 1);
    AddDrawing(roads, name, RoadSegmentMesh(front.roads[k]));
    AddDrawing(roads, name + " Paint", RoadPaintMesh(front.roads[k]), kRoadPaintReach);
  }
  for (size_t k = 0; k < front.junctions.size(); ++k)
    AddDrawing(roads, "Junction " + std::to_string(k + 1), JunctionMesh(front.junctions[k]));
}

void BuildQuay(GameObject* root, const Waterfront& front) {
  AddDrawing(root, "Quay", QuayMesh(front));
  // These pointers borrow from front.furniture, which must stay unchanged until FurnitureMesh has
  // used them.
  std::vector<const StreetItem*> items;
  for (const StreetItem& item : front.furniture) items.push_back(&item);
  AddDrawing(root, "Quay Street", FurnitureMesh(items), kFurnitureReach);
  AddDrawing(root, "Boats", BoatsMesh(front), kBoatReach);
  AddDrawing(root, "Breakwater", BreakwaterMesh(front));
}

// The sea's top face at the water line; the foam band runs along the quay.
GameObject* BuildSea(GameObject* root, const Waterfront& front) {
  const CityBox& sea = front.sea;
  GameObject* object = AddMesh(root, "Sea", PrimitiveShape::Plane, {sea.center.x, front.waterLine, sea.center.z},
                               {sea.size.x, 1, sea.size.z}, palette::kSea);
  object->SetLayer(kWaterLayer);
  auto material = std::make_shared<engine::Material>(MakeOceanShader(), "Ocean");
  // The sea box starts at the quay's edge, so its smallest z is the shore line.
  material->SetFloat("_ShoreZ", sea.Min().z);
  material->SetFloat("_ReflectionIntensity", kSeaReflection);
  material->SetFloat("_ShoreLineIntensity", kSeaFoam);
  object->GetComponent<engine::MeshRenderer>()->sharedMaterial = material;
  return object;
}

}  // namespace

WaterfrontObjects BuildWaterfrontObjects(const CityLayout& city) {
  WaterfrontObjects objects;
  // Without a waterfront both pointers stay null, so callers must check before using them.
  if (!city.waterfront.IsUsed()) return objects;
  objects.root = GameObject::Create("Waterfront");
  BuildQuayRoads(objects.root, city.waterfront);
  BuildQuay(objects.root, city.waterfront);
  objects.sea = BuildSea(objects.root, city.waterfront);
  return objects;
}

}  // namespace scenes
