/*
 * Keeps one 32-bit mask per layer, a set bit meaning that the two layers collide, and writes each
 * change to both layers' masks so that a query gives the same answer in either order.
 */
#include "platform/physics/LayerMatrix.h"

#include <bit>
#include <string>

#include "platform/engine/Log.h"

namespace engine {

namespace {
bool InRange(int layer) { return layer >= 0 && layer < LayerMatrix::kLayers; }
}  // namespace

bool LayerMatrix::SetIgnore(int layerA, int layerB, bool ignore) {
  if (!InRange(layerA) || !InRange(layerB)) {
    Debug::LogError("Physics.IgnoreLayerCollision: layers are 0 to 31, not " + std::to_string(layerA) + " and " +
                    std::to_string(layerB));
    return false;
  }
  const uint32_t bitA = 1u << layerA, bitB = 1u << layerB;
  if (ignore) {
    // Ignoring layers 3 and 8 clears bit 8 in mask 3 and bit 3 in mask 8.
    masks_[layerA] &= ~bitB;
    masks_[layerB] &= ~bitA;
  } else {
    masks_[layerA] |= bitB;
    masks_[layerB] |= bitA;
  }
  ++version_;
  return true;
}

bool LayerMatrix::Ignored(int layerA, int layerB) const {
  if (!InRange(layerA) || !InRange(layerB)) return false;
  return (masks_[layerA] & (1u << layerB)) == 0;
}

bool LayerMatrix::AnyCollide(uint32_t layersA, uint32_t layersB) const {
  // Each round drops the lowest set bit, so 0b1010 visits layers 1 and 3; the loop ends at zero,
  // before countr_zero could return 32 as an index.
  for (uint32_t rest = layersA; rest != 0; rest &= rest - 1)
    if (masks_[std::countr_zero(rest)] & layersB) return true;
  return false;
}

uint32_t LayerMatrix::BitOf(int layer) { return InRange(layer) ? 1u << layer : 1u; }

}  // namespace engine
