#include "platform/engine/Random.h"

#include <random>

namespace engine {

namespace {
std::mt19937& Generator() {
  static std::mt19937 generator(Random::kDefaultSeed);
  return generator;
}

// Built from the raw 32-bit output rather than std::uniform_*_distribution,
// whose results differ between standard libraries: a seed must replay the
// same game on every build.
double Unit() { return static_cast<double>(Generator()()) / static_cast<double>(std::mt19937::max()); }
}  // namespace

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
  // Rejection keeps every value equally likely for spans that do not divide 2^32.
  const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
  uint64_t roll;
  do roll = Generator()();
  while (roll >= limit);
  return static_cast<int>(min + static_cast<int64_t>(roll % span));
}

float Random::Range(float min, float max) { return static_cast<float>(min + (max - min) * Unit()); }

float Random::value() { return static_cast<float>(Unit()); }

void Random::InitState(uint32_t seed) { Generator().seed(seed); }

}  // namespace engine
