/*
 * Places lamps, trees, bins, benches and bus stops block by block. For each side of a lot it
 * proposes items along the kerb and at the lot's edge, and parks get a further set inside. Every
 * proposal passes through one placer, which drops it if it stands too near a road, a walker's
 * line, a trigger volume or a customer. The placer reads the finished roads, walks, missions and
 * customers, so furniture has to be planned after them. The same random source runs through all
 * steps, so their order affects the result.
 */
#include "scenes/city/StreetFurniture.h"

#include <algorithm>
#include <cmath>

#include "scenes/city/CityLayout.h"

namespace scenes {

namespace {

using engine::Vector3;

constexpr float kCornerGap = 4.5f;    // kept free at each corner: the crossings
// The least distance rather than the exact one: the slots are stretched to fill the side.
constexpr float kKerbSpacing = 20.0f;  // between lamps and trees along a kerb
constexpr float kKerbInset = 0.4f;     // from the kerb to a lamp or trunk
constexpr float kLotInset = 0.35f;     // from the lot's edge to a bench's middle

// One side of a block's sidewalk: from `start` to `end` along the kerb,
// `towardsStreet` pointing across it.
struct Side {
  Vector3 start, end, towardsStreet;
  float length() const { return glm::length(end - start); }
};

// The sides form a ring, each starting where the one before it ends, with towardsStreet pointing
// out of the box.
std::vector<Side> SidesOf(const CityBox& slab) {
  const Vector3 lo = slab.Min(), hi = slab.Max();
  return {{{lo.x, 0, lo.z}, {hi.x, 0, lo.z}, {0, 0, -1}},
          {{hi.x, 0, lo.z}, {hi.x, 0, hi.z}, {1, 0, 0}},
          {{hi.x, 0, hi.z}, {lo.x, 0, hi.z}, {0, 0, 1}},
          {{lo.x, 0, hi.z}, {lo.x, 0, lo.z}, {-1, 0, 0}}};
}

// Holds a reference to the city, which must outlive it, and takes the trigger volumes and customer
// positions once at construction. Volumes or customers added later are not seen.
class Placer {
 public:
  explicit Placer(const CityLayout& city) : city_(city), volumes_(city.TriggerVolumes()) {
    for (const CustomerSite& site : city.customerSpawns) figures_.push_back(site.figure.position);
    for (const MissionLayout& mission : city.missions)
      for (const MissionCustomer& customer : mission.customers) {
        figures_.push_back(customer.pickUp.figure.position);
        figures_.push_back(customer.dropOff.figure.position);
      }
  }

  // Adds the item when it stands clear of everything that moves or waits.
  bool Place(const StreetItem& item, std::vector<StreetItem>& out) const {
    // Treats the footprint as a circle of its larger half, whichever way the item faces. Only the
    // walkers' test below uses the turned footprint.
    const float reach = std::max(item.halfDepth, item.halfLength);
    for (const CityBox& volume : volumes_)
      if (volume.FlatDistance(item.position) < reach + kVolumeClearance) return false;
    for (const Vector3& figure : figures_)
      if (glm::length(Vector3(figure.x - item.position.x, 0, figure.z - item.position.z)) < reach + kVolumeClearance)
        return false;
    for (const PedestrianLoop& loop : city_.pedestrianLoops)
      for (size_t k = 0; k < loop.waypoints.size(); ++k) {
        const Vector3& a = loop.waypoints[k];
        const Vector3& b = loop.waypoints[(k + 1) % loop.waypoints.size()];
        // Counting just the extent across the walk lets long items stand beside it. A bench facing
        // the walk needs 0.3 + 0.5 = 0.8 m, where its half length would ask for 1.3.
        if (FlatDistanceToSegment(item.position, a, b) < ReachAcross(item, b - a) + kWalkerClearance) return false;
      }
    for (const RoadJunction& junction : city_.junctions)
      if (junction.square.FlatDistance(item.position) < reach) return false;
    // Measured from the nearest centre line: a lamp of reach 0.2 by a road with a half width of
    // 3.5 must stand at least 3.7 m away.
    if (city_.roads.NearestEdge(item.position).distance < reach + HalfWidthNear(item.position)) return false;
    // Items already in out are not looked at, so the distance between items rests on the positions
    // the callers propose.
    out.push_back(item);
    return true;
  }

 private:
  float HalfWidthNear(const Vector3& point) const {
    const RoadGraph::RoadHit hit = city_.roads.NearestEdge(point);
    return hit.edge < 0 ? 0 : city_.roads.edges()[hit.edge].HalfWidth();
  }

  const CityLayout& city_;
  std::vector<CityBox> volumes_;
  std::vector<Vector3> figures_;
};

StreetItem Item(StreetItemKind kind, Vector3 at, Vector3 facing, float halfDepth, float halfLength) {
  return {kind, at, facing, halfDepth, halfLength};
}

void FurnishKerb(const Side& side, float sidewalk, CityRandom& random, const Placer& placer,
                 std::vector<StreetItem>& out) {
  const Vector3 along = (side.end - side.start) / side.length();
  const Vector3 kerb = side.start + side.towardsStreet * sidewalk;
  // Truncation keeps the spacing at 20 m or more once there is a slot. A 64 m side has 55 m
  // between its corner gaps, so 2 slots of 27.5 m and items at 4.5, 32 and 59.5. Below 29 m there
  // are no slots and just one lamp is proposed.
  const int slots = static_cast<int>((side.length() - 2 * kCornerGap) / kKerbSpacing);
  const float spacing = (side.length() - 2 * kCornerGap) / static_cast<float>(std::max(slots, 1));
  for (int k = 0; k <= slots; ++k) {
    const Vector3 at = kerb + along * (kCornerGap + spacing * static_cast<float>(k)) - side.towardsStreet * kKerbInset;
    const bool lamp = k % 2 == 0;
    placer.Place(Item(lamp ? StreetItemKind::Lamp : StreetItemKind::Tree, at, -side.towardsStreet, 0.2f, 0.2f), out);
    // Only lamps draw a random number here. Drawing for trees as well would shift every later
    // choice made from the same seed.
    if (lamp && random.Chance(0.15f))
      placer.Place(Item(StreetItemKind::Bin, at + along * 1.0f, -side.towardsStreet, 0.25f, 0.25f), out);
  }
}

void FurnishLotEdge(const Side& side, const CityBox& lot, bool park, bool avenue, CityRandom& random,
                    const Placer& placer, std::vector<StreetItem>& out) {
  const Vector3 along = (side.end - side.start) / side.length();
  const Vector3 middle = (side.start + side.end) * 0.5f;
  // A park side on an avenue gets at most a shelter, and returns before any random draw.
  if (park && avenue) {
    // The shelter stands just inside the park, its back to the lawn.
    const Vector3 at = middle - side.towardsStreet * 0.6f;
    if (lot.FlatDistance(at) == 0) placer.Place(Item(StreetItemKind::BusStop, at, side.towardsStreet, 0.6f, 1.6f), out);
    return;
  }
  if (random.Chance(0.35f)) {
    // The bench stands on the sidewalk, its middle 0.35 m outside the lot; with a half depth of
    // 0.3 its back is 5 cm clear of the edge.
    const Vector3 at = middle + along * random.Range(-8.0f, 8.0f) + side.towardsStreet * kLotInset;
    placer.Place(Item(StreetItemKind::Bench, at, side.towardsStreet, 0.3f, 0.8f), out);
  }
}

// Trees round a park's lawn and benches along its paths.
void FurnishPark(const CityBox& lot, CityRandom& random, const Placer& placer, std::vector<StreetItem>& out) {
  const Vector3 c = lot.center;
  const float hx = lot.size.x * 0.5f, hz = lot.size.z * 0.5f;
  // Sixteen positions as fractions of the half size, less the four inner ones, leave twelve trees.
  // In a lot 60 m wide they stand 10.5 and 21 m from the centre line, before up to 2 m of jitter.
  for (float fx : {-0.7f, -0.35f, 0.35f, 0.7f})
    for (float fz : {-0.7f, -0.35f, 0.35f, 0.7f}) {
      if (std::abs(fx) < 0.5f && std::abs(fz) < 0.5f) continue;  // the middle is the bandstand's
      const Vector3 jitter(random.Range(-2.0f, 2.0f), 0, random.Range(-2.0f, 2.0f));
      placer.Place(Item(StreetItemKind::Tree, Vector3(c.x + fx * hx, 0, c.z + fz * hz) + jitter, {0, 0, 1}, 0.3f, 0.3f),
                   out);
    }
  // One bench for each of the four directions from the centre, 55% of the way to the edge and 2.6
  // m to the side, facing back towards the axis.
  for (const Vector3 dir : {Vector3(1, 0, 0), Vector3(-1, 0, 0), Vector3(0, 0, 1), Vector3(0, 0, -1)}) {
    const float reach = (dir.x != 0 ? hx : hz) * 0.55f;
    const Vector3 side(dir.z, 0, -dir.x);
    placer.Place(Item(StreetItemKind::Bench, c + dir * reach + side * 2.6f, -side, 0.3f, 0.8f), out);
  }
}

bool OnAvenue(const CityLayout& city, const Vector3& point) {
  const RoadGraph::RoadHit hit = city.roads.NearestEdge(point);
  return hit.edge >= 0 && city.roads.edges()[hit.edge].lanesPerDirection > 1;
}

}  // namespace

// Projects both half sizes onto the line's perpendicular and adds them; facing must be a unit
// vector. A 0.3 by 0.8 bench reaches 0.3 when it faces across the line, 0.8 when it faces along it
// and about 0.78 at 45 degrees. A line of no length has no perpendicular, so the larger half is
// used.
float ReachAcross(const StreetItem& item, const Vector3& along) {
  const engine::Vector2 dir(along.x, along.z);
  if (glm::length(dir) < 1e-6f) return std::max(item.halfDepth, item.halfLength);
  const engine::Vector2 across = glm::normalize(engine::Vector2(-dir.y, dir.x));
  const engine::Vector2 facing(item.facing.x, item.facing.z), side(item.facing.z, -item.facing.x);
  return std::abs(glm::dot(facing, across)) * item.halfDepth + std::abs(glm::dot(side, across)) * item.halfLength;
}

float FlatDistanceToSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
  const engine::Vector2 q(p.x, p.z), u(a.x, a.z), d = engine::Vector2(b.x, b.z) - u;
  const float t = glm::dot(d, d) > 0 ? std::clamp(glm::dot(q - u, d) / glm::dot(d, d), 0.0f, 1.0f) : 0.0f;
  return glm::length(q - (u + d * t));
}

void PlanStreetFurniture(CityRandom& random, CityLayout& city) {
  const Placer placer(city);
  std::vector<StreetItem> items;
  for (const CityBlock& block : city.blocks) {
    for (const Side& side : SidesOf(block.lot)) {
      FurnishKerb(side, city.sidewalkWidth, random, placer, items);
      const Vector3 kerbMiddle = (side.start + side.end) * 0.5f + side.towardsStreet * city.sidewalkWidth;
      // The probe lies 2 m beyond the kerb, so that the nearest road is the one this side faces.
      FurnishLotEdge(side, block.lot, block.park, OnAvenue(city, kerbMiddle + side.towardsStreet * 2.0f), random,
                     placer, items);
    }
    if (block.park) FurnishPark(block.lot, random, placer, items);
  }
  // Replaces any earlier furniture in one go; until then the city that the placer refers to stays
  // unchanged.
  city.furniture = std::move(items);
}

}  // namespace scenes
