// Which of the 32 layers collide with which: a symmetric matrix, all pairs
// colliding in a new world.
#pragma once

#include <array>
#include <cstdint>

namespace engine {

class LayerMatrix {
 public:
  static constexpr int kLayers = 32;

  LayerMatrix() { masks_.fill(0xffffffffu); }

  // False for layers outside 0..31 (logged), which change nothing.
  bool SetIgnore(int layerA, int layerB, bool ignore);
  bool Ignored(int layerA, int layerB) const;
  // True when some layer in the first set collides with some layer in the second.
  bool AnyCollide(uint32_t layersA, uint32_t layersB) const;
  // The bit of an object's layer; layers outside 0..31 count as layer 0.
  static uint32_t BitOf(int layer);
  // Bumped by every change, so the world knows to filter its pairs again.
  uint64_t version() const { return version_; }

 private:
  std::array<uint32_t, kLayers> masks_;
  uint64_t version_ = 0;
};

}  // namespace engine
