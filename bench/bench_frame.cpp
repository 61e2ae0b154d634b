// Frame cost of a busy headless scene. Each object does the three things
// nearly every game component does: moves in Update, runs a timed sequence
// and keeps a delayed call going. Besides the time per frame, the global
// operator new is replaced by a counting one so the table shows the heap
// allocations of a steady frame, which should be none: an allocation per
// object per wake-up is what turns into frame-time spikes on a phone.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "platform/engine/Engine.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

// --- Counting allocator -------------------------------------------------------

namespace {

// Counted during the timed frames only.
std::atomic<bool> g_counting{false};
std::atomic<uint64_t> g_allocations{0};

// Out of line so that a debugger can stop at each counted allocation
// (`break NoteAllocation`, see README.md).
[[gnu::noinline]] void NoteAllocation() { g_allocations.fetch_add(1, std::memory_order_relaxed); }

void Count() {
  if (g_counting.load(std::memory_order_relaxed)) NoteAllocation();
}

void* CountedAlloc(std::size_t size) noexcept {
  Count();
  return std::malloc(size ? size : 1);
}

void* CountedAlignedAlloc(std::size_t size, std::align_val_t alignment) noexcept {
  Count();
  const auto align = static_cast<std::size_t>(alignment);
  // aligned_alloc wants a size that is a multiple of the alignment.
  return std::aligned_alloc(align, (size + align - 1) / align * align);
}

// Out of line: once operator delete is inlined into a caller, GCC sees free()
// applied to memory from operator new and warns of a mismatch that is not one.
[[gnu::noinline]] void Release(void* memory) noexcept { std::free(memory); }

void* OrThrow(void* memory) {
  if (!memory) throw std::bad_alloc();
  return memory;
}

}  // namespace

void* operator new(std::size_t size) { return OrThrow(CountedAlloc(size)); }
void* operator new[](std::size_t size) { return OrThrow(CountedAlloc(size)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return CountedAlloc(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return CountedAlloc(size); }
void* operator new(std::size_t size, std::align_val_t al) { return OrThrow(CountedAlignedAlloc(size, al)); }
void* operator new[](std::size_t size, std::align_val_t al) { return OrThrow(CountedAlignedAlloc(size, al)); }
void* operator new(std::size_t size, std::align_val_t al, const std::nothrow_t&) noexcept {
  return CountedAlignedAlloc(size, al);
}
void* operator new[](std::size_t size, std::align_val_t al, const std::nothrow_t&) noexcept {
  return CountedAlignedAlloc(size, al);
}
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete(void* p, std::align_val_t) noexcept { Release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { Release(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { Release(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { Release(p); }

// --- The scene ----------------------------------------------------------------

namespace {

constexpr double kPeriod = 0.1;      // seconds between wake-ups of sequences and delayed calls
constexpr int kFramesPerPeriod = 6;  // at the headless 60 Hz: wake-ups are spread over these
constexpr int kWarmUpFrames = 300;

// Sequence steps and delayed calls run during the timed frames; shows the
// scene really does the work it is meant to.
uint64_t g_wakeUps = 0;

// Slides along x and turns back at the edges.
class Drifter : public engine::Component {
 public:
  void Update() override {
    engine::Transform* t = transform();
    engine::Vector3 p = t->localPosition();
    p.x += speed * engine::Time::deltaTime();
    if (p.x > 50.0f || p.x < -50.0f) speed = -speed;
    t->SetLocalPosition(p);
  }
  float speed = 3.0f;
};

// A blinking light driven by a sequence that never ends.
class Blinker : public engine::Component {
 public:
  explicit Blinker(double offset) : offset_(offset) {}
  void Start() override { StartCoroutine(Blink()); }

 private:
  engine::Routine Blink() {
    co_await engine::WaitForSeconds{offset_};
    for (;;) {
      ++g_wakeUps;
      co_await engine::WaitForSeconds{kPeriod};
    }
  }
  double offset_;
};

// How a delayed call keeps itself going.
enum class Rearm {
  Lambda,     // Invoke(name, fn, s) again from inside fn
  Repeating,  // InvokeRepeating once
  ByName,     // Invoke(name, s) again from the bound operation, as scene content does
};

// Delayed-call names: one that fits std::string's inline buffer (15 chars)
// and one as long as many of the game's operation names.
constexpr const char* kShortName = "Ping";
constexpr const char* kLongName = "PingTheCustomerNow";

class Pinger : public engine::Component {
 public:
  Pinger(Rearm how, double offset, const char* name) : how_(how), offset_(offset), name_(name) {}
  void Start() override {
    switch (how_) {
      case Rearm::Lambda: ArmLambda(offset_); break;
      case Rearm::Repeating:
        InvokeRepeating(
            name_, [] { ++g_wakeUps; }, offset_, kPeriod);
        break;
      case Rearm::ByName: Invoke(name_, offset_); break;
    }
  }
  void Ping() {
    ++g_wakeUps;
    Invoke(name_, kPeriod);
  }

 private:
  void ArmLambda(double seconds) {
    Invoke(
        name_,
        [this] {
          ++g_wakeUps;
          ArmLambda(kPeriod);
        },
        seconds);
  }
  Rearm how_;
  double offset_;
  const char* name_;  // passed as a literal would be
};

void BindPinger() {
  static bool bound = false;  // the registry outlives each run's engine
  if (bound) return;
  bound = true;
  engine::BindEngineTypes();
  engine::Registry::Instance().Class<Pinger>("Pinger", [](engine::ClassBinder<Pinger>& b) {
    b.Op(kShortName, &Pinger::Ping);
    b.Op(kLongName, &Pinger::Ping);
  });
}

void BuildScene(int objects, Rearm how, const char* name) {
  for (int i = 0; i < objects; ++i) {
    engine::GameObject* object = engine::GameObject::Create("courier");
    object->transform()->SetLocalPosition({static_cast<float>(i % 100 - 50), 0.0f, static_cast<float>(i / 100)});
    // A wait of 0 or of one frame both end next frame, so the offsets start at one frame.
    const double offset = static_cast<double>(i % kFramesPerPeriod + 1) / 60.0;
    object->AddComponent<Drifter>();
    object->AddComponent<Blinker>(offset);
    object->AddComponent<Pinger>(how, offset, name);
  }
}

void RunFrames(benchmark::State& state, Rearm how, const char* name) {
  if (how == Rearm::ByName) BindPinger();
  const auto objects = static_cast<int>(state.range(0));
  engine::Engine eng;
  BuildScene(objects, how, name);
  for (int i = 0; i < kWarmUpFrames; ++i) eng.Frame();

  const uint64_t wakeUpsBefore = g_wakeUps;
  g_allocations = 0;
  g_counting = true;
  for (auto _ : state) eng.Frame();
  g_counting = false;
  const auto allocations = static_cast<double>(g_allocations.load());
  const auto wakeUps = static_cast<double>(g_wakeUps - wakeUpsBefore);

  state.counters["allocs/frame"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
  state.counters["wakeups/frame"] = benchmark::Counter(wakeUps, benchmark::Counter::kAvgIterations);
  state.SetItemsProcessed(state.iterations() * objects);
}

void BM_FrameInvokeLambda(benchmark::State& state) { RunFrames(state, Rearm::Lambda, kShortName); }
void BM_FrameInvokeRepeating(benchmark::State& state) { RunFrames(state, Rearm::Repeating, kShortName); }
void BM_FrameInvokeByName(benchmark::State& state) { RunFrames(state, Rearm::ByName, kShortName); }
void BM_FrameInvokeLambdaLongName(benchmark::State& state) { RunFrames(state, Rearm::Lambda, kLongName); }
void BM_FrameInvokeByNameLongName(benchmark::State& state) { RunFrames(state, Rearm::ByName, kLongName); }

}  // namespace

BENCHMARK(BM_FrameInvokeLambda)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameInvokeRepeating)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameInvokeByName)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameInvokeLambdaLongName)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameInvokeByNameLongName)->Arg(1000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
