// The generator's random numbers. The standard distributions differ between
// library implementations, so the mapping from raw draws to ranges is our
// own: one seed gives one city everywhere.
#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace scenes {

class CityRandom {
 public:
  explicit CityRandom(uint32_t seed) : engine_(seed) {}

  // lo included, hi excluded; lo when the range is empty.
  int Range(int lo, int hi);
  // Uniform in [lo, hi).
  float Range(float lo, float hi);
  bool Chance(float probability);

  template <typename T>
  void Shuffle(std::vector<T>& items) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) std::swap(items[i], items[Range(0, i + 1)]);
  }
  template <typename T>
  const T& Pick(const std::vector<T>& items) {
    return items[Range(0, static_cast<int>(items.size()))];
  }

 private:
  double Unit();  // [0, 1)

  std::mt19937 engine_;  // its sequence is fixed by the standard
};

}  // namespace scenes
