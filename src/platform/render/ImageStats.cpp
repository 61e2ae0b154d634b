/*
 * Tallies the pixels by RGB value and takes the distinct count and the largest share from that one
 * table.
 */
#include "platform/render/ImageStats.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

ImageStats MeasureImage(std::span<const uint8_t> rgba) {
  ImageStats stats;
  std::unordered_map<uint32_t, size_t> counts;
  // Ten bytes count as two pixels; the last two bytes are ignored.
  for (size_t i = 0; i + 4 <= rgba.size(); i += 4) {
    const uint32_t rgb = uint32_t{rgba[i]} << 16 | uint32_t{rgba[i + 1]} << 8 | rgba[i + 2];
    ++counts[rgb];
    ++stats.pixels;
  }
  stats.distinctColors = counts.size();
  size_t dominant = 0;
  for (const auto& [color, count] : counts) dominant = std::max(dominant, count);
  // An empty image gets 0 instead of a division by zero.
  stats.dominantShare = stats.pixels ? static_cast<double>(dominant) / static_cast<double>(stats.pixels) : 0;
  return stats;
}

}  // namespace engine
