// Reading back what the GL drew.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

struct CapturedFrame {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // top row first, as image files store it
};

// The current framebuffer (call before the swap).
CapturedFrame CaptureFrame(int width, int height);
// False (and a logged error) when the file cannot be written.
bool SavePng(const CapturedFrame& frame, const std::filesystem::path& path);

}  // namespace engine
