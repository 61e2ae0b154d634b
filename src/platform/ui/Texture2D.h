// An image in memory: RGBA8 pixels, rows from the bottom up. Shared by
// shared_ptr, so a downloaded picture can outlive the scene that fetched it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Texture2D {
 public:
  static constexpr int kBytesPerPixel = 4;

  // A transparent black texture; negative sizes count as 0.
  Texture2D(int width, int height, std::string name = {});

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  std::span<const uint8_t> pixels() const { return pixels_; }
  // Takes width * height * 4 bytes; any other size is refused (false) and the
  // texture keeps its pixels.
  bool SetPixels(std::vector<uint8_t> rgba);

 private:
  int width_;
  int height_;
  std::string name_;
  std::vector<uint8_t> pixels_;
};

}  // namespace engine
