/*
 * Chooses where bikes start, where free-ride customers wait and which stops each mission visits,
 * all from one list of kerb slots. Bike starts come first, because their road segments are closed
 * to customers and their nodes set the distances for a mission's first leg. Each mission then
 * turns its time limit into metres of riding and spends them leg by leg, choosing slots by road
 * distance. Results are appended to the city layout, whose roads and segments must already be
 * complete.
 */
#include "scenes/city/MissionPlanner.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "scenes/city/KerbSlot.h"

namespace scenes {

namespace {

constexpr float kDefaultMissionSeconds = 100;

// Holds references to the caller's grid, random stream and city, so it must not outlive them. The
// slots are listed once, in the constructor.
class Planner {
 public:
  Planner(const CityGrid& grid, CityRandom& random, CityLayout& city)
      : grid_(grid), random_(random), city_(city), slots_(AllKerbSlots(city)) {}

  void BikeStarts();
  void CustomerSpawns();
  void Mission(int number);

 private:
  int RegionOf(const engine::Vector3& p) const;
  // A slot whose node lies between lo and hi metres of road away, on a
  // segment not in `used`; failing that the one nearest the range.
  int PickSlot(const std::vector<float>& distance, float lo, float hi, const std::set<int>& used);
  std::vector<float> WorstDistanceFromStarts() const;

  const CityGrid& grid_;
  CityRandom& random_;
  CityLayout& city_;
  std::vector<KerbSlot> slots_;
  std::set<int> startSegments_;  // no customer waits where a bike may start
  std::vector<int> startNodes_;
};

void Planner::BikeStarts() {
  std::vector<int> near;
  for (int k = 0; k < static_cast<int>(slots_.size()); ++k) {
    engine::Vector3 middle = city_.segments[slots_[k].segment].carriageway.center;
    if (std::hypot(middle.x, middle.z) <= grid_.config().bikeStartRadius) near.push_back(k);
  }
  // Shuffling first and then taking slots in order gives a random choice without repeats.
  random_.Shuffle(near);
  for (int k : near) {
    if (static_cast<int>(city_.bikeStarts.size()) >= grid_.config().bikeStarts) break;
    // A segment offers several slots, but only the first one drawn is taken, so no two starts
    // share a segment.
    if (!startSegments_.insert(slots_[k].segment).second) continue;
    city_.bikeStarts.push_back(slots_[k].LanePose(city_));
    // The same node with travel reversed, which puts the pose across the road. Both lists grow
    // together, so one index names a start and its turned twin.
    KerbSlot turned = slots_[k];
    turned.direction = -turned.direction;
    city_.bikeStartsTurned.push_back(turned.LanePose(city_));
    startNodes_.push_back(slots_[k].node);
  }
}

int Planner::RegionOf(const engine::Vector3& p) const {
  const int regions = std::max(1, grid_.config().customerSpawnRegions);
  float span = (grid_.Line(grid_.lines() - 1) - grid_.Line(0)) / regions;
  // With lines from -150 to 150 and 3 regions, each is 100 m wide: x = 20 falls in cell 1, and z =
  // 150 would give 3 but is clamped to 2, making region 1 + 2 * 3 = 7.
  auto cell = [&](float v) { return std::clamp(static_cast<int>((v - grid_.Line(0)) / span), 0, regions - 1); };
  return cell(p.x) + cell(p.z) * regions;
}

void Planner::CustomerSpawns() {
  const int regions = std::max(1, grid_.config().customerSpawnRegions);
  std::vector<std::vector<int>> byRegion(regions * regions);
  for (int k = 0; k < static_cast<int>(slots_.size()); ++k)
    if (!startSegments_.count(slots_[k].segment)) byRegion[RegionOf(city_.roads.nodes()[slots_[k].node])].push_back(k);
  // At most one customer per region spreads them over the town; a region without free slots adds
  // none, so the count can fall short.
  for (const auto& candidates : byRegion)
    if (!candidates.empty()) city_.customerSpawns.push_back(slots_[random_.Pick(candidates)].Site(city_));
}

int Planner::PickSlot(const std::vector<float>& distance, float lo, float hi, const std::set<int>& used) {
  std::vector<int> fits;
  int closest = -1;
  float closestMiss = RoadGraph::kUnreachable;
  for (int k = 0; k < static_cast<int>(slots_.size()); ++k) {
    float d = distance[slots_[k].node];
    if (used.count(slots_[k].segment) || d >= RoadGraph::kUnreachable) continue;
    // How far d lies outside the range: for 50 to 80, a distance of 40 misses by 10, 95 by 15 and
    // 60 by 0.
    float miss = d < lo ? lo - d : std::max(0.0f, d - hi);
    if (miss == 0) fits.push_back(k);
    if (miss < closestMiss) closest = k, closestMiss = miss;
  }
  // The fallback takes no draw and, on a tie, is the earliest slot. It is -1 when every slot is
  // used or unreachable.
  return fits.empty() ? closest : random_.Pick(fits);
}

std::vector<float> Planner::WorstDistanceFromStarts() const {
  std::vector<float> worst(city_.roads.nodes().size(), 0.0f);
  for (int node : startNodes_) {
    std::vector<float> d = city_.roads.Distances(node);
    // Keeps the farthest start for each node: 120 m from one and 300 m from another counts as 300,
    // so the first leg is not underestimated whichever start is used.
    for (size_t k = 0; k < worst.size(); ++k) worst[k] = std::max(worst[k], d[k]);
  }
  return worst;
}

// The tour is a chain of legs: from wherever the call leaves the bike to the
// first pick-up, then drop-off, pick-up ... The first leg may use a set
// share of the budget; every later one an even part of what is left.
void Planner::Mission(int number) {
  const CityConfig& config = grid_.config();
  MissionLayout& mission = city_.missions[number];
  if (city_.bikeStarts.empty() || slots_.empty()) return;
  mission.start = random_.Pick(city_.bikeStarts);
  const int stops = 2 * MissionCustomerCount(number);
  const float budget = MissionRideBudget(config, number);
  // A copy, so segments used by this mission are free again for the next.
  std::set<int> used = startSegments_;
  std::vector<float> distance = WorstDistanceFromStarts();
  float spent = 0;
  std::vector<CustomerSite> sites;
  for (int stop = 0; stop < stops; ++stop) {
    // With a budget of 900 and four stops, a first leg of 300 leaves up to 600 / 3 = 200 for the
    // second. A short leg leaves more for the later ones.
    float hi = stop == 0 ? budget * config.firstLegShare : (budget - spent) / (stops - stop);
    // Raising the upper limit to minLeg keeps the range valid once the budget is nearly or fully
    // spent.
    int k = PickSlot(distance, config.minLeg, std::max(config.minLeg, hi), used);
    if (k < 0) break;  // a town too small for this many stops
    spent += distance[slots_[k].node];
    used.insert(slots_[k].segment);
    sites.push_back(slots_[k].Site(city_));
    distance = city_.roads.Distances(slots_[k].node);
  }
  // Sites pair up as pick-up and drop-off; if the tour stopped early on an odd one, that last site
  // is dropped.
  for (size_t c = 0; c + 1 < sites.size(); c += 2) mission.customers.push_back({sites[c], sites[c + 1]});
  if (mission.IsUsed()) mission.returnTarget = mission.customers.front().pickUp.handOver.position;
}

}  // namespace

int MissionCustomerCount(int mission) {
  if (mission < 1 || mission >= kMissionSlots) return 0;
  // Integer division raises the count in even steps. If there were 31 slots and a maximum of 3,
  // missions 1 to 10 would have one customer, 11 to 20 two and 21 to 30 three.
  return 1 + (mission - 1) * kMaxMissionCustomers / (kMissionSlots - 1);
}

float MissionRideBudget(const CityConfig& config, int mission) {
  bool known = mission >= 1 && mission <= static_cast<int>(config.missionSeconds.size());
  float seconds = known ? config.missionSeconds[mission - 1] : kDefaultMissionSeconds;
  // Each customer costs two stops. With 100 s, 10 spare, 5 per stop and one customer, 80 s remain,
  // or 800 m at 10 m/s.
  float riding = seconds - config.spareSeconds - 2 * MissionCustomerCount(mission) * config.stopSeconds;
  return std::max(0.0f, riding) * config.riderSpeed;
}

void PlanMissions(const CityGrid& grid, CityRandom& random, CityLayout& city) {
  Planner planner(grid, random, city);
  planner.BikeStarts();
  planner.CustomerSpawns();
  // Sized before planning because Mission writes into its slot by number; slot 0 stays at its
  // default.
  city.missions.assign(kMissionSlots, MissionLayout{});
  for (int number = 1; number < kMissionSlots; ++number) planner.Mission(number);
}

}  // namespace scenes
