// Decoded sound: 16-bit samples, interleaved by channel (left, right, left
// ...). Every decoder produces this and every device plays it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct PcmData {
  std::vector<int16_t> samples;
  int channels = 1;       // 1 or 2
  int frequency = 22050;  // frames per second

  size_t frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
  double seconds() const { return frequency > 0 ? static_cast<double>(frames()) / frequency : 0.0; }
};

}  // namespace engine
