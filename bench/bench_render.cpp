// The desktop renderer on the city: the 1280x720 window on whatever GL the
// machine has (Mesa's llvmpipe under Xvfb, as in CI), "_GamePlay" in free
// ride, the player's bike ridden through the traffic by the autoplay bot's
// driver (road to road across the town, round what stands in its way).
//   BM_RideThroughTraffic/quality:Q: one iteration is one 1/60 s frame at
//     quality level Q (0 to 2 = the presets below the menu's, 3 = the menu's
//     LOW, 4 = MEDIUM, 5 = HIGH): the
//     engine's frame, the renderer's draw and swap, the window's events, and
//     glFinish so the GPU's work is inside the time.
// Counters: median_ms, p99_ms and worst_ms of the 1,000 timed frames,
// over_16_7ms (frames that miss 60 fps), game_ms and draw_ms (medians of the
// two halves), cpu_ms (median CPU time of the whole process a frame, every
// thread, llvmpipe's rasterisers too: at 60 fps, cpu_ms * 0.06 is the cores
// the game takes), meshes (drawn by the main camera, mean), avg_speed (m/s,
// shows the bike really rides) and peak_rss_mib (the process's peak so far:
// run one quality level alone for its own).
//   BM_RideAlongTheWaterfront/reflection:R: the same frames at the default
//     quality (5), the bike set down at the quay road's west end and ridden
//     east along the harbour, the sea's mirror on (R = 1) or off (R = 0): the
//     difference is the reflection's cost a frame.
// Without a display it says so and exits 0.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AutoplayDriver.h"
#include "app/GameApp.h"
#include "app/ProcessStats.h"
#include "app/TempDirectory.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/kits/MotorbikeController.h"
#include "platform/render/gpu/GlWindow.h"
#include "platform/render/gpu/Renderer.h"
#include "platform/render/gpu/SdlInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiObjects.h"
#include "scenes/city/CityGenerator.h"
#include "scenes/gameplay/GamePlaySceneRefs.h"
#include "visual/MirrorReflection.h"

namespace {

using Clock = std::chrono::steady_clock;
using engine::Vector3;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kTimedFrames = 1000;
constexpr int kWarmUpFrames = 120;  // the bike up to speed, the traffic round it
constexpr double kFrameBudgetMs = 1000.0 / 60.0;
constexpr float kNextGoalAtLeast = 150;  // metres: goals far enough to cross blocks and junctions

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// CPU time of every thread of the process so far, in ms.
double ProcessCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  const size_t at = std::min(values.size() - 1, static_cast<size_t>(std::ceil(share * values.size())) - 1);
  return values[at];
}

// Picks road nodes one after another, each far from the last, so the bike
// keeps riding through streets with traffic.
class GoalPicker {
 public:
  explicit GoalPicker(const scenes::RoadGraph& roads) : roads_(roads) {}
  app::AutoplayGoal Next(const Vector3& from) {
    const auto& nodes = roads_.nodes();
    app::AutoplayGoal goal;
    for (size_t tries = 0; tries < nodes.size(); ++tries) {
      cursor_ = (cursor_ + 7919) % nodes.size();  // a prime stride wanders over the whole town
      goal.point = nodes[cursor_];
      if (std::hypot(goal.point.x - from.x, goal.point.z - from.z) >= kNextGoalAtLeast) break;
    }
    return goal;
  }

 private:
  const scenes::RoadGraph& roads_;
  size_t cursor_ = 0;
};

// The quay road's junctions west to east, then back: the ride along the harbour.
class QuayGoals {
 public:
  explicit QuayGoals(const scenes::CityLayout& city) {
    for (const scenes::RoadJunction& junction : city.waterfront.junctions)
      stops_.push_back(city.roads.nodes()[junction.node]);
    std::sort(stops_.begin(), stops_.end(), [](const Vector3& a, const Vector3& b) { return a.x < b.x; });
  }
  bool empty() const { return stops_.size() < 2; }
  Vector3 Start() const { return stops_.front(); }
  app::AutoplayGoal Next() {
    next_ = (next_ + 1) % (2 * stops_.size() - 2);
    const size_t at = next_ < stops_.size() ? next_ : 2 * stops_.size() - 2 - next_;
    app::AutoplayGoal goal;
    goal.point = stops_[at];
    return goal;
  }

 private:
  std::vector<Vector3> stops_;
  size_t next_ = 0;
};

// One app run in the window, "_GamePlay" loaded and the bike ridden.
class RideRun {
 public:
  // alongTheQuay: set the bike down at the quay road's west end, facing
  // east, and ride it along the harbour instead of across the town.
  RideRun(engine::GlWindow& window, int quality, bool alongTheQuay = false)
      : city_(scenes::GenerateCity()), driver_(city_.roads), goals_(city_.roads), quay_(city_) {
    app::AppOptions options;
    options.dataDir = save_.path();
    options.logToStderr = false;
    game_ = std::make_unique<app::GameApp>(options);
    engine::QualitySettings::SetQualityLevel(quality);  // before the renderer sizes its pictures
    std::string why;
    renderer_ = engine::Renderer::Create(game_->engine(), window, why);
    if (!renderer_) {
      error_ = "the renderer does not start: " + why;
      return;
    }
    game_->engine().RemoveHook(renderer_.get());  // drawn by Frame() below, timed on its own
    input_ = std::make_unique<engine::SdlInput>(game_->engine(), window);
    input_->Poll();
    game_->Boot("_GamePlay");
    CloseTheFirstOrder();
    auto* refs = scenes::GamePlaySceneRefs::Find();
    bike_ = refs && refs->playerBike ? refs->playerBike->GetComponent<engine::MotorbikeController>() : nullptr;
    if (!bike_) error_ = "no player bike in _GamePlay";
    if (engine::QualitySettings::GetQualityLevel() != quality) error_ = "the level changed the quality level";
    if (alongTheQuay && bike_) SetDownOnTheQuay();
  }
  ~RideRun() {
    input_.reset();
    renderer_.reset();
  }

  const std::string& error() const { return error_; }

  struct FrameTimes {
    double gameMs, drawMs, cpuMs;
  };
  FrameTimes Frame() {
    Steer();
    const double cpuStart = ProcessCpuMs();
    const Clock::time_point start = Clock::now();
    game_->engine().Frame(kFrame);
    const Clock::time_point played = Clock::now();
    renderer_->Render();
    input_->Poll();
    glFinish();
    const Clock::time_point drawn = Clock::now();
    const double cpuMs = ProcessCpuMs() - cpuStart;
    Travelled();
    return {Milliseconds(played - start), Milliseconds(drawn - played), cpuMs};
  }

  size_t meshesDrawn() const { return renderer_->meshesDrawn(); }
  double AverageSpeed() const { return seconds_ > 0 ? metres_ / seconds_ : 0; }
  void ResetSpeed() { metres_ = seconds_ = 0; }

 private:
  void CloseTheFirstOrder() {
    engine::GameObject* close = engine::FindByPath("/Canvas/StartObjectiveScreen/Box/Close");
    if (close && close->activeInHierarchy())
      if (auto* button = close->GetComponent<engine::Button>()) button->Click();
  }
  void SetDownOnTheQuay() {
    if (quay_.empty()) {
      error_ = "the city has no quay road";
      return;
    }
    constexpr float kEastboundLane = -1.75f;  // right of the centre line, heading east
    bike_->transform()->SetPosition(quay_.Start() + Vector3(8, 0.6f, kEastboundLane));
    bike_->transform()->SetEulerAngles({0, 90, 0});
    alongTheQuay_ = true;
  }
  void Steer() {
    const double now = game_->engine().time().time;
    if (!hasGoal_ || driver_.DriveTo(*bike_, goal_, now)) {
      goal_ = alongTheQuay_ ? quay_.Next() : goals_.Next(bike_->transform()->position());
      hasGoal_ = true;
    }
  }
  void Travelled() {
    const Vector3 at = bike_->transform()->position();
    if (last_) metres_ += std::hypot(at.x - last_->x, at.z - last_->z);
    last_ = at;
    seconds_ += kFrame;
  }

  app::TempDirectory save_{"crust-bench-render"};
  scenes::CityLayout city_;
  app::AutoplayDriver driver_;
  GoalPicker goals_;
  QuayGoals quay_;
  bool alongTheQuay_ = false;
  std::unique_ptr<app::GameApp> game_;
  std::unique_ptr<engine::Renderer> renderer_;
  std::unique_ptr<engine::SdlInput> input_;
  engine::MotorbikeController* bike_ = nullptr;
  app::AutoplayGoal goal_;
  bool hasGoal_ = false;
  std::optional<Vector3> last_;
  double metres_ = 0, seconds_ = 0;
  std::string error_;
};

void TimeTheRide(benchmark::State& state, RideRun& run, const engine::GlWindow& window);

void BM_RideThroughTraffic(benchmark::State& state) {
  std::string why;
  engine::WindowOptions unsynced;
  unsynced.vsync = false;  // the frame's own cost, not the display's rate
  auto window = engine::GlWindow::Open(unsynced, why);
  if (!window) {
    state.SkipWithError(("no window: " + why).c_str());
    return;
  }
  RideRun run(*window, static_cast<int>(state.range(0)));
  if (!run.error().empty()) {
    state.SkipWithError(run.error().c_str());
    return;
  }
  TimeTheRide(state, run, *window);
}

constexpr int kDefaultQuality = 5;

void BM_RideAlongTheWaterfront(benchmark::State& state) {
  std::string why;
  engine::WindowOptions unsynced;
  unsynced.vsync = false;
  auto window = engine::GlWindow::Open(unsynced, why);
  if (!window) {
    state.SkipWithError(("no window: " + why).c_str());
    return;
  }
  RideRun run(*window, kDefaultQuality, true);
  visual::MirrorReflection* mirror = visual::MirrorReflection::instance();
  if (run.error().empty() && !mirror) state.SkipWithError("no mirror in _GamePlay");
  if (!run.error().empty()) state.SkipWithError(run.error().c_str());
  if (!run.error().empty() || !mirror) return;
  mirror->enableMirrorReflection = state.range(0) != 0;
  TimeTheRide(state, run, *window);
  state.counters["reflection"] = mirror->enableMirrorReflection ? 1 : 0;
}

void TimeTheRide(benchmark::State& state, RideRun& run, const engine::GlWindow& window) {
  for (int i = 0; i < kWarmUpFrames; ++i) run.Frame();
  run.ResetSpeed();
  std::vector<double> total, game, draw, cpu;
  double meshes = 0;
  for (auto _ : state) {
    const RideRun::FrameTimes times = run.Frame();
    state.SetIterationTime((times.gameMs + times.drawMs) / 1000.0);
    total.push_back(times.gameMs + times.drawMs);
    game.push_back(times.gameMs);
    draw.push_back(times.drawMs);
    cpu.push_back(times.cpuMs);
    meshes += static_cast<double>(run.meshesDrawn());
  }
  state.counters["median_ms"] = Percentile(total, 0.5);
  state.counters["p99_ms"] = Percentile(total, 0.99);
  state.counters["worst_ms"] = *std::max_element(total.begin(), total.end());
  state.counters["over_16_7ms"] =
      static_cast<double>(std::count_if(total.begin(), total.end(), [](double ms) { return ms > kFrameBudgetMs; }));
  state.counters["game_ms"] = Percentile(game, 0.5);
  state.counters["draw_ms"] = Percentile(draw, 0.5);
  state.counters["cpu_ms"] = Percentile(cpu, 0.5);
  state.counters["meshes"] = meshes / static_cast<double>(total.size());
  state.counters["avg_speed"] = run.AverageSpeed();
  state.counters["peak_rss_mib"] = app::PeakResidentMiB();
  state.SetLabel(window.Describe());
}

}  // namespace

BENCHMARK(BM_RideThroughTraffic)
    ->ArgName("quality")
    ->DenseRange(0, 2)
    ->Arg(3)
    ->Arg(4)
    ->Arg(5)
    ->Iterations(kTimedFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_RideAlongTheWaterfront)
    ->ArgName("reflection")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(kTimedFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    std::cout << "bench_render skipped: no display (run it under xvfb-run -a -s \"-screen 0 1280x720x24\")\n";
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
