// What a real web request may do: the safety limits every transfer runs
// under. Tests shorten the time-outs; nothing else changes them.
#pragma once

#include <cstddef>

namespace engine {

struct WebLimits {
  long connectTimeoutMs = 10'000;
  long totalTimeoutMs = 30'000;
  long maxRedirects = 5;
  std::size_t maxTextBytes = std::size_t{1} << 20;
  std::size_t maxImageBytes = std::size_t{8} << 20;
  int maxImageSide = 4096;
};

}  // namespace engine
