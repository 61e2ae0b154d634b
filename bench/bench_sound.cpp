// Cost of the sound manager's per-frame update with 10, 100 and 1,000
// entries in its tables (goal: linear, under 1 us per entry), on the null
// device, as headless runs and tests play:
//   Playing   every entry has an output and sits at its level;
//   Fading    every entry is in the middle of a (very long) fade-in;
//   Released  every entry has finished and given up its output, as a busy
//             scene's entries wait for the next scene load.
// BM_FrameWithSounds is a whole engine frame with that many playing sounds,
// the outputs' own per-frame work included.
#include <benchmark/benchmark.h>

#include <memory>

#include "audio/SoundManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/Engine.h"

namespace {

using TovikTools::SoundManager::Audio;
using TovikTools::SoundManager::SoundManager;

enum class Kind { Playing, Fading, Released };

class Sounds {
 public:
  Sounds(int entries, Kind kind) {
    SoundManager::ResetStatics();
    engine::AudioListener::ResetStatics();
    auto clip = std::make_shared<engine::AudioClip>("loop", kind == Kind::Released ? 0.01 : 600.0);
    for (int i = 0; i < entries; ++i) {
      const int id = SoundManager::PlaySound(clip, 0.8f, kind != Kind::Released, nullptr);
      if (kind == Kind::Fading) SoundManager::GetAudio(id)->fadeInSeconds = 1e6f;
    }
    for (int i = 0; i < 3; ++i) eng.Frame();  // outputs started; the released ones gone
  }
  ~Sounds() { SoundManager::ResetStatics(); }
  SoundManager& manager() { return *SoundManager::instance(); }
  engine::Engine eng;
};

void Update(benchmark::State& state, Kind kind) {
  const int entries = static_cast<int>(state.range(0));
  Sounds sounds(entries, kind);
  SoundManager& manager = sounds.manager();
  for (auto _ : state) manager.Update();
  state.SetComplexityN(entries);
  state.counters["per_entry"] = benchmark::Counter(
      static_cast<double>(entries), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_UpdatePlaying(benchmark::State& state) { Update(state, Kind::Playing); }
void BM_UpdateFading(benchmark::State& state) { Update(state, Kind::Fading); }
void BM_UpdateReleased(benchmark::State& state) { Update(state, Kind::Released); }

void BM_FrameWithSounds(benchmark::State& state) {
  const int entries = static_cast<int>(state.range(0));
  Sounds sounds(entries, Kind::Playing);
  for (auto _ : state) sounds.eng.Frame();
  state.SetComplexityN(entries);
}

BENCHMARK(BM_UpdatePlaying)->Arg(10)->Arg(100)->Arg(1000)->Complexity(benchmark::oN);
BENCHMARK(BM_UpdateFading)->Arg(10)->Arg(100)->Arg(1000)->Complexity(benchmark::oN);
BENCHMARK(BM_UpdateReleased)->Arg(10)->Arg(100)->Arg(1000)->Complexity(benchmark::oN);
BENCHMARK(BM_FrameWithSounds)->Arg(10)->Arg(100)->Arg(1000)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
