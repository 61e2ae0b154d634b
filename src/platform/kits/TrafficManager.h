// The traffic system: keeps cars, pedestrians and chase vehicles around the
// player. Each frame it tops every kind up to its maximum with one copy of a
// template, set down on a route point between minSpawnDistance and
// spawnRadius from the player, and removes what it spawned beyond
// despawnDistance.
//
// Templates live in the scene under an inactive holder, so they never run
// themselves; a copy takes the template's own active flag, so a template
// switched off (OffAi does this to the chase templates) is no longer copied.
// Cars and pedestrians follow their route with a PathMover (one is added
// when the template has none); a chase vehicle drives to the player along
// the roads (ChaseRoads) through its Vehicle.
//
// The counts are public because the traffic objects keep them too: the
// game's traffic component decrements them when its object is destroyed, and
// the manager spawns replacements whenever a count is below its maximum.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/kits/RoadAhead.h"
#include "platform/kits/RoadNetwork.h"

namespace engine {

class GameObject;
class Transform;

enum class TrafficKind { Car, Pedestrian, Chase };

class TrafficManager : public Component {
 public:
  static Ref<TrafficManager> Instance;
  static void ResetStatics() { Instance = nullptr; }

  Ref<Transform> player;
  std::vector<Ref<GameObject>> carTemplates;
  std::vector<Ref<GameObject>> pedestrianTemplates;
  std::vector<Ref<GameObject>> chaseVehicleTemplates;
  // Routes: each object's children are the points of a closed route, in order.
  std::vector<Ref<Transform>> roads;
  std::vector<Ref<Transform>> sidewalks;  // pedestrians' routes; the roads when empty
  // Where chase vehicles may drive; when left empty, built from `roads` the
  // first time a chase vehicle asks, its lanes joined at the junctions.
  RoadNetwork roadNetwork;
  float junctionJoinDistance = 16.0f;  // lane points this close meet at a junction

  int pedestrianCount = 0;
  int vehicleCount = 0;
  int chaseVehicleCount = 0;
  int maxPedestrians = 12;
  int maxVehicles = 16;
  int maxChaseVehicles = 2;

  float spawnRadius = 120.0f;
  float minSpawnDistance = 40.0f;  // out of the player's sight
  float despawnDistance = 200.0f;  // 0 leaves removal to the objects themselves
  float spawnSpacing = 8.0f;       // free room around a new copy
  // true: every spawned object decrements its count itself when destroyed
  // (the game's traffic does). false: the manager decrements when it sees a
  // spawned object gone, whoever destroyed it.
  bool objectsKeepCounts = true;
  float carSpeed = 8.0f;         // for a car template without a path mover
  float pedestrianSpeed = 1.4f;  // likewise for pedestrians
  int seed = 1;                  // the same seed spawns the same traffic
  // Spawned cars keep their distance from what is ahead (KeepDistance is
  // added to a car template's copy that has none).
  bool carsKeepDistance = true;
  float playerHalfLength = 1.1f;  // the bike as the drivers see it
  float playerHalfWidth = 0.5f;
  // Asked by OffAi() whether the game is in free ride: the scene that builds
  // the traffic wires it to the game's mode, which the kit cannot see. Unset
  // means "not free ride".
  std::function<bool()> freeRideQuery;

  // Outside free ride, switches off every chase-vehicle template; in free
  // ride it does nothing. OffAi() asks freeRideQuery.
  void OffAi();
  void OffAi(bool freeRide);

  // One copy of kind set down now, counted; nullptr when no template is on
  // or no route point is free near the player.
  GameObject* Spawn(TrafficKind kind);
  // The spawned objects still alive, in spawn order.
  std::vector<GameObject*> Spawned() const;
  // roadNetwork, built from the roads when it is empty.
  const RoadNetwork& ChaseRoads();
  // The player and the spawned cars and chase vehicles where they stood when
  // this frame's first driver asked: what every driver looks out for.
  const std::vector<RoadUser>& RoadUsers();

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  struct Member {
    Ref<GameObject> object;
    TrafficKind kind;
    float halfLength = 0;
    float halfWidth = 0;
  };
  struct SpawnPoint {
    Transform* route;
    int index;
  };

  int& CountOf(TrafficKind kind);
  int MaxOf(TrafficKind kind) const;
  const std::vector<Ref<GameObject>>& TemplatesOf(TrafficKind kind) const;
  const std::vector<Ref<Transform>>& RoutesOf(TrafficKind kind) const;
  void RemoveFar();
  void ForgetGone();
  void TopUp();
  GameObject* PickTemplate(TrafficKind kind);
  std::optional<SpawnPoint> PickSpawnPoint(TrafficKind kind);
  bool IsCrowded(const Vector3& point) const;
  void SetOff(GameObject* copy, TrafficKind kind, const SpawnPoint& start);

  void RefreshRoadUsers();

  std::vector<Member> members_;
  std::mt19937 random_;
  std::vector<RoadUser> roadUsers_;
  uint64_t roadUsersFrame_ = ~uint64_t{0};
};

}  // namespace engine
