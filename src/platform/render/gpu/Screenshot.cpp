/*
 * Copies the current framebuffer into memory as opaque RGBA with the top row first, and writes
 * such a copy out as a PNG.
 */
#include "platform/render/gpu/Screenshot.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "platform/engine/Log.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace engine {

CapturedFrame CaptureFrame(int width, int height) {
  CapturedFrame frame{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
  // Rows come back without padding, matching the width * 4 stride used below.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, frame.rgba.data());
  // GL reads bottom row first.
  const size_t row = static_cast<size_t>(width) * 4;
  // Swaps each row with its mirror: for height 5, rows 0 and 4, then 1 and 3, while row 2 stays
  // put.
  for (int y = 0; y < height / 2; ++y)
    std::swap_ranges(frame.rgba.begin() + y * row, frame.rgba.begin() + (y + 1) * row,
                     frame.rgba.begin() + (height - 1 - y) * row);
  for (size_t i = 3; i < frame.rgba.size(); i += 4) frame.rgba[i] = 255;  // the window has no see-through parts
  return frame;
}

bool SavePng(const CapturedFrame& frame, const std::filesystem::path& path) {
  // The size test runs first, so an empty frame returns false without reaching the encoder.
  if (frame.width <= 0 || frame.height <= 0 ||
      !stbi_write_png(path.string().c_str(), frame.width, frame.height, 4, frame.rgba.data(), frame.width * 4)) {
    Debug::LogError("render: cannot write the screenshot " + path.string());
    return false;
  }
  return true;
}

}  // namespace engine
