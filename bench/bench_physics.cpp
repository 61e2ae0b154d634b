// Cost of one physics step in a synthetic town: a ground, a grid of static
// buildings, trigger volumes, kinematic cars driving loops (moved by code,
// pushing what they meet) and dynamic crates resting, tumbling and being
// pushed. Each iteration is one 0.02 s frame holding exactly one fixed step
// (the cars' FixedUpdate included); "x_realtime" is simulated time per
// second of wall time on one core. BM_Town* set the cost of resting static
// colliders apart from the engine's own frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace {

using engine::Vector3;

constexpr double kStep = 0.02;
constexpr int kWarmUpSteps = 150;
constexpr float kBlock = 12.0f;  // spacing of the building grid, metres

// Drives a kinematic car round a circle, as a path mover would.
class LoopDriver : public engine::Component {
 public:
  LoopDriver(Vector3 centre, float radius, float phase) : centre_(centre), radius_(radius), angle_(phase) {}
  void FixedUpdate() override {
    angle_ += speed / radius_ * engine::Time::fixedDeltaTime();
    const Vector3 at = centre_ + Vector3(std::cos(angle_), 0, std::sin(angle_)) * radius_;
    auto* body = gameObject()->GetComponent<engine::Rigidbody>();
    body->MovePosition(at);
    body->MoveRotation(glm::angleAxis(-angle_, Vector3(0, 1, 0)));
  }
  float speed = 10.0f;

 private:
  Vector3 centre_;
  float radius_;
  float angle_;
};

engine::GameObject* StaticBox(const char* name, const Vector3& position, const Vector3& size, bool trigger) {
  auto* object = engine::GameObject::Create(name);
  object->transform()->SetPosition(position);
  auto* box = object->AddComponent<engine::BoxCollider>();
  box->size = size;
  box->isTrigger = trigger;
  return object;
}

void BuildTown(int buildings, int triggers) {
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(buildings))));
  const float extent = static_cast<float>(side) * kBlock;
  StaticBox("Ground", {0, -0.5f, 0}, {extent + 40, 1, extent + 40}, false);
  for (int i = 0; i < buildings; ++i) {
    const float x = (static_cast<float>(i % side) - side / 2.0f) * kBlock;
    const float z = (static_cast<float>(i / side) - side / 2.0f) * kBlock;
    StaticBox("Building", {x, 5, z}, {6, 10, 6}, false);
  }
  for (int i = 0; i < triggers; ++i) {
    const float x = (static_cast<float>(i % side) - side / 2.0f + 0.5f) * kBlock;
    StaticBox("Volume", {x, 1, (static_cast<float>(i / side) - side / 2.0f) * kBlock}, {3, 2, 3}, true);
  }
}

// Cars loop through the streets; crates stand in small stacks where cars pass.
void AddTraffic(int cars, int crates) {
  for (int i = 0; i < cars; ++i) {
    auto* car = engine::GameObject::Create("Car");
    const Vector3 centre(static_cast<float>(i % 7 - 3) * 9.0f, 0.8f, static_cast<float>(i / 7 % 7 - 3) * 9.0f);
    car->transform()->SetPosition(centre + Vector3(8, 0, 0));
    car->AddComponent<engine::Rigidbody>()->isKinematic = true;
    car->AddComponent<engine::BoxCollider>()->size = {1.8f, 1.4f, 4.0f};
    car->AddComponent<LoopDriver>(centre, 8.0f, 0.0f);
  }
  for (int i = 0; i < crates; ++i) {
    auto* crate = engine::GameObject::Create("Crate");
    const float angle = static_cast<float>(i) * 2.39996f;
    const float radius = 4.0f + static_cast<float>(i % 40) * 1.5f;
    crate->transform()->SetPosition(
        {radius * std::cos(angle), 0.5f + static_cast<float>(i % 3) * 1.05f, radius * std::sin(angle)});
    crate->AddComponent<engine::Rigidbody>()->mass = 20;
    if (i % 2)
      crate->AddComponent<engine::BoxCollider>();
    else
      crate->AddComponent<engine::SphereCollider>()->radius = 0.45f;
  }
}

void RunSteps(benchmark::State& state, int cars, int crates) {
  engine::Engine eng;
  engine::PhysicsWorld world(eng);
  BuildTown(static_cast<int>(state.range(0)), 50);
  AddTraffic(cars, crates);
  for (int i = 0; i < kWarmUpSteps; ++i) eng.Frame(kStep);

  for (auto _ : state) eng.Frame(kStep);

  const engine::PhysicsStats stats = world.stats();
  state.counters["bodies"] = stats.bodies;
  state.counters["statics"] = stats.staticColliders;
  state.counters["pairs"] = stats.touchingPairs;
  state.counters["x_realtime"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kStep, benchmark::Counter::kIsRate);
}

// What resting static colliders cost: the same town with and without a
// physics world, nothing moving. The difference is the world's per-step look
// at each collider (has it moved, changed or gone?).
void RunTownOnly(benchmark::State& state, bool withWorld) {
  engine::Engine eng;
  std::unique_ptr<engine::PhysicsWorld> world;
  if (withWorld) world = std::make_unique<engine::PhysicsWorld>(eng);
  BuildTown(static_cast<int>(state.range(0)), 0);
  for (int i = 0; i < kWarmUpSteps; ++i) eng.Frame(kStep);
  for (auto _ : state) eng.Frame(kStep);
  state.counters["x_realtime"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kStep, benchmark::Counter::kIsRate);
}
void BM_TownWithoutWorld(benchmark::State& state) { RunTownOnly(state, false); }
void BM_TownWithWorld(benchmark::State& state) { RunTownOnly(state, true); }

// Arg: static buildings. The name says kinematic cars + dynamic crates.
void BM_Step_50cars_250crates(benchmark::State& state) { RunSteps(state, 50, 250); }
void BM_Step_100cars_500crates(benchmark::State& state) { RunSteps(state, 100, 500); }
void BM_Step_20cars_5crates(benchmark::State& state) { RunSteps(state, 20, 5); }

}  // namespace

BENCHMARK(BM_TownWithoutWorld)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TownWithWorld)->Arg(400)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Step_20cars_5crates)->Arg(400)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Step_50cars_250crates)->Arg(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Step_100cars_500crates)->Arg(400)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
