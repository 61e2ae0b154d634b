// The city's look as meshes made once when the scene is built (see
// docs/art-style.md): roads with their markings and crossings, pavements
// with kerbs, parks, street furniture and buildings with façades and roofs.
// Each is built in world metres and then put into the frame of the object
// that draws it (ToFrame), so the objects keep their sizes for whoever
// reads them.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/engine/Mesh.h"
#include "scenes/city/CityLayout.h"

namespace scenes {

using MeshPtr = std::shared_ptr<const engine::Mesh>;

// Heights above street level of the flat layers, each over the last.
inline constexpr float kRoadTop = 0.02f;
inline constexpr float kPaintTop = 0.028f;
inline constexpr float kPavementTop = 0.06f;
inline constexpr float kKerbTop = 0.1f;
inline constexpr float kLawnTop = 0.07f;

// How near detail has to be to be drawn, in metres (MeshRenderer::drawDistance).
inline constexpr float kRoadPaintReach = 90;
inline constexpr float kFurnitureReach = 70;
inline constexpr float kFacadeReach = 85;

// The mesh moved from world metres into the frame of an unturned object at
// centre scaled by size (each axis of size above zero).
MeshPtr ToFrame(std::shared_ptr<engine::Mesh> mesh, const engine::Vector3& centre, const engine::Vector3& size);

// A stretch's asphalt, and its paint: lane dashes, centre line, crossings.
std::shared_ptr<engine::Mesh> RoadSegmentMesh(const RoadSegment& segment);
std::shared_ptr<engine::Mesh> RoadPaintMesh(const RoadSegment& segment);
std::shared_ptr<engine::Mesh> JunctionMesh(const RoadJunction& junction);
// The sidewalk slab round a block with its kerb.
std::shared_ptr<engine::Mesh> PavementMesh(const CityBlock& block, float sidewalkWidth);
// A park's lawn, its crossing paths and its bandstand.
std::shared_ptr<engine::Mesh> ParkMesh(const CityBlock& block);
// Street furniture standing on one block.
std::shared_ptr<engine::Mesh> FurnitureMesh(const std::vector<const StreetItem*>& items);
// Building number `index` of the city: its shell (walls, cornice or gable,
// plinth; a landmark's mast or cap, seen from afar) and its detail (windows,
// shop fronts, doors, roof clutter), which only shows near by.
struct BuildingArt {
  std::shared_ptr<engine::Mesh> shell, detail;
};
// street[k]: wall k (south, east, north, west) is seen (onto a street, a
// yard, a park) and gets windows and a shop front; the others face their
// neighbours across an alley.
BuildingArt BuildingMeshes(const CityBox& box, size_t index, bool landmark, const std::array<bool, 4>& street);
// Which walls of each building are seen (see BuildingMeshes).
std::vector<std::array<bool, 4>> StreetWalls(const CityLayout& city);
// The buildings that are landmarks: the tallest of each quarter of town.
std::vector<bool> LandmarkBuildings(const CityLayout& city);

}  // namespace scenes
