// The game's dice: one seeded generator, so a headless run with the same seed
// rolls the same numbers every time. Main thread only.
#pragma once

#include <cstdint>

namespace engine {

class Random {
 public:
  // The seed every run starts from until InitState picks another.
  static constexpr uint32_t kDefaultSeed = 20240611u;

  // An integer in [min, maxExclusive); min when the range is empty.
  static int Range(int min, int maxExclusive);
  // A float in [min, max], both ends included; the order of the ends does not matter.
  static float Range(float min, float max);
  // A float in [0, 1].
  static float value();

  static void InitState(uint32_t seed);
  // Back to kDefaultSeed, as at the start of a run.
  static void Reset() { InitState(kDefaultSeed); }
};

}  // namespace engine
