/*
 * Maps raw 32-bit draws to the ranges callers ask for.
 */
#include "scenes/city/CityRandom.h"

namespace scenes {

double CityRandom::Unit() { return static_cast<double>(engine_()) / 4294967296.0; }

int CityRandom::Range(int lo, int hi) {
  // An empty range takes no draw, so later results do not shift.
  if (hi <= lo) return lo;
  auto span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
  return lo + static_cast<int>((static_cast<uint64_t>(engine_()) * span) >> 32);
}

float CityRandom::Range(float lo, float hi) { return lo + static_cast<float>(Unit() * (hi - lo)); }

bool CityRandom::Chance(float probability) { return Unit() < probability; }

}  // namespace scenes
