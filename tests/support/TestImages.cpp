/*
 * Makes one-colour PNG and JPEG pictures in memory: Pixels fills an RGB buffer, the stb writer
 * encodes it, and Append collects the encoded bytes in the string that is returned.
 */
#include "support/TestImages.h"

#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace testimages {

namespace {

// The writer may deliver one picture in several pieces, so each is added to the end of the string
// behind context.
void Append(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

std::vector<unsigned char> Pixels(int width, int height) {
  std::vector<unsigned char> rgb(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
  for (size_t i = 0; i < rgb.size(); i += 3) {
    rgb[i] = 255;
    rgb[i + 1] = 138;
    rgb[i + 2] = 61;
  }
  return rgb;
}

}  // namespace

std::string Png(int width, int height) {
  std::string bytes;
  const auto rgb = Pixels(width, height);
  // Rows are packed without padding, so the stride is width * 3 bytes.
  stbi_write_png_to_func(Append, &bytes, width, height, 3, rgb.data(), width * 3);
  return bytes;
}

std::string Jpeg(int width, int height) {
  std::string bytes;
  const auto rgb = Pixels(width, height);
  stbi_write_jpg_to_func(Append, &bytes, width, height, 3, rgb.data(), 90);
  return bytes;
}

}  // namespace testimages
