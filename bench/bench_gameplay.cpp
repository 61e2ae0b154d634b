// Cost of the gameplay scene "_GamePlay" in free ride: the whole generated
// town with its traffic in the physics world, run headless on the virtual
// clock. Benchmarks:
//   BM_GamePlayFixedStep: one 0.02 s frame holding exactly one fixed step
//     (FixedUpdate, the physics step and its contacts, then Update/LateUpdate);
//   BM_GamePlayFrame/standing: one 1/60 s frame, the bike at its start point;
//   BM_GamePlayFrame/riding: the same while a bench rider follows a traffic
//     route at speed, keeping its distance from the car ahead, so the
//     traffic keeps being cleared and spawned;
//   BM_GamePlayFrame/no_traffic: standing with the traffic and its routes
//     switched off, as a driving test has them: what the town costs by itself.
// "x_realtime" is simulated seconds per wall second on one core (the goal is
// 500). The timed loop starts after a warm-up that fills the traffic up.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/kits/MotorbikeController.h"
#include "platform/kits/RoadAhead.h"
#include "platform/kits/TrafficManager.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PlayerPrefs.h"
#include "scenes/ClassWideState.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "scenes/gameplay/GamePlaySceneRefs.h"

namespace {

using engine::Vector3;

constexpr double kFixedStep = 0.02;
constexpr double kFrame = 1.0 / 60.0;
constexpr int kWarmUpFrames = 300;
constexpr float kRiderGap = 3.0f;      // metres the bench rider keeps behind a car
constexpr float kRiderBraking = 6.0f;  // what it counts on braking at, m/s^2

// Rides the bike round one traffic loop: full throttle on the straights,
// braking for the corners and for a car close ahead on its way (as a player
// rides: the traffic behind waits for it), steering at the next point of the
// route.
class RouteRider : public engine::Component {
 public:
  RouteRider(engine::MotorbikeController* bike, engine::Transform* route, int next, engine::TrafficManager* traffic)
      : bike_(bike), route_(route), next_(next), traffic_(traffic) {}

  void Update() override {
    const Vector3 at = bike_->transform()->position();
    if (frames_++ > 0) travelled_ += std::hypot(at.x - last_.x, at.z - last_.z);
    last_ = at;
    Vector3 goal = route_->GetChild(next_)->position();
    if (std::hypot(goal.x - at.x, goal.z - at.z) < 6.0f) {
      next_ = (next_ + 1) % route_->childCount();
      goal = route_->GetChild(next_)->position();
    }
    const Vector3 ahead = bike_->transform()->forward();
    const float bend = std::remainder(std::atan2(goal.x - at.x, goal.z - at.z) - std::atan2(ahead.x, ahead.z),
                                      2.0f * glm::pi<float>());
    bike_->Steer(std::clamp(bend / 0.5f, -1.0f, 1.0f));
    const bool sharp = std::abs(bend) > 0.5f && bike_->ForwardSpeed() > 7.0f;
    const bool held = CarCloseAhead(at, goal);
    bike_->Accelerate(!sharp && !held);
    bike_->Brake(sharp || held);
  }

  bool CarCloseAhead(const Vector3& at, const Vector3& goal) {
    look_ = {at, goal};
    const float reach = engine::LookReach(std::max(0.0f, bike_->ForwardSpeed()), kRiderGap, kRiderBraking);
    const engine::RoadBlock block =
        engine::NearestAhead(traffic_->RoadUsers(), {bike_->gameObject(), &look_, reach, 1.1f, 0.5f});
    return block.what && block.room < reach;
  }

  // Metres per simulated second along the ground, so a stuck rider shows.
  double AverageSpeed() const { return frames_ > 1 ? travelled_ / (static_cast<double>(frames_ - 1) * kFrame) : 0; }

 private:
  engine::MotorbikeController* bike_;
  engine::Transform* route_;
  int next_;
  engine::TrafficManager* traffic_;
  std::vector<Vector3> look_;
  Vector3 last_{0, 0, 0};
  long frames_ = 0;
  double travelled_ = 0;
};

// One app run's worth of world: the engine, its physics, the scene loaded.
struct GamePlayRun {
  engine::Engine engine;
  engine::PhysicsWorld world{engine};
  scenes::GamePlaySceneRefs* refs = nullptr;
  RouteRider* rider = nullptr;

  GamePlayRun() {
    engine::PlayerPrefs::Use(nullptr);
    scenes::ResetClassWideState();
    scenes::RegisterGamePlayScene(engine.scenes());
    engine.scenes().LoadScene(scenes::kGamePlayScene);
    engine.Frame();
    refs = scenes::GamePlaySceneRefs::Find();
  }

  engine::MotorbikeController* Bike() const { return refs->playerBike->GetComponent<engine::MotorbikeController>(); }

  // Puts the bike on the route's first point, facing its second, with a rider.
  void RideRoute() {
    auto* manager = refs->traffic->GetComponent<engine::TrafficManager>();
    engine::Transform* route = manager->roads.front().get();
    engine::Transform* bike = Bike()->transform();
    const Vector3 from = route->GetChild(0)->position(), to = route->GetChild(1)->position();
    bike->SetPosition(from + Vector3(0, Bike()->rideHeight, 0));
    bike->LookAt(to + Vector3(0, Bike()->rideHeight, 0));
    rider = refs->gameObject()->AddComponent<RouteRider>(Bike(), route, 1, manager);
  }
};

// The timed frame, kept out of line so that a profiler can be told to count
// only these (valgrind --tool=callgrind --toggle-collect='*TimedFrame*').
[[gnu::noinline]] void TimedFrame(engine::Engine& engine, double seconds) { engine.Frame(seconds); }

void Report(benchmark::State& state, const GamePlayRun& run, double simulatedPerIteration) {
  const engine::PhysicsStats stats = run.world.stats();
  auto* manager = run.refs->traffic->GetComponent<engine::TrafficManager>();
  state.counters["objects"] = static_cast<double>(run.engine.objects().size());
  state.counters["bodies"] = stats.bodies;
  state.counters["statics"] = stats.staticColliders;
  state.counters["triggers"] = stats.triggers;
  state.counters["touching"] = stats.touchingPairs;
  state.counters["traffic"] = manager->vehicleCount + manager->pedestrianCount + manager->chaseVehicleCount;
  state.counters["x_realtime"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * simulatedPerIteration, benchmark::Counter::kIsRate);
}

void BM_GamePlayFixedStep(benchmark::State& state) {
  GamePlayRun run;
  for (int i = 0; i < kWarmUpFrames; ++i) run.engine.Frame(kFixedStep);
  for (auto _ : state) TimedFrame(run.engine, kFixedStep);
  Report(state, run, kFixedStep);
}

enum Variant { kStanding, kRiding, kNoTraffic };

void BM_GamePlayFrame(benchmark::State& state) {
  GamePlayRun run;
  const auto variant = static_cast<Variant>(state.range(0));
  const bool riding = variant == kRiding;
  if (riding) run.RideRoute();
  if (variant == kNoTraffic) {
    for (engine::GameObject* early : run.refs->traffic->GetComponent<engine::TrafficManager>()->Spawned())
      engine::Destroy(early);
    run.refs->traffic->SetActive(false);
    run.refs->waypointSystem->SetActive(false);
  }
  for (int i = 0; i < kWarmUpFrames; ++i) run.engine.Frame(kFrame);
  for (auto _ : state) TimedFrame(run.engine, kFrame);
  Report(state, run, kFrame);
  state.SetLabel(riding ? "riding" : variant == kNoTraffic ? "no traffic" : "standing");
  if (riding) state.counters["avg_speed"] = run.rider->AverageSpeed();
}

}  // namespace

BENCHMARK(BM_GamePlayFixedStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GamePlayFrame)
    ->ArgName("variant")
    ->Arg(kStanding)
    ->Arg(kRiding)
    ->Arg(kNoTraffic)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
