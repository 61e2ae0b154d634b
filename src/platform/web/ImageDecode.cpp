/*
 * Turns downloaded bytes into a texture in two passes of stb_image: the header is read first for
 * the size, and the pixels are decoded only if that size is allowed. The rows are then flipped
 * into a buffer that the texture takes over. DecodeImageInto stores the outcome in a WebResult.
 */
#include "platform/web/ImageDecode.h"

#include <climits>
#include <cstring>
#include <vector>

// Private to this file: the shot checker has its own copy of stb_image.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#include <stb_image.h>

namespace engine {

Result<std::shared_ptr<Texture2D>> DecodeImage(std::string_view bytes, int maxSide, std::string name) {
  if (bytes.empty()) return Failure{"the body is not an image (it is empty)"};
  // stb_image takes the length as an int, so a larger size has to be refused before the cast
  // below.
  if (bytes.size() > static_cast<size_t>(INT_MAX)) return Failure{"the image is too large"};
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  int width = 0, height = 0, channels = 0;
  // Reads the header only, so a small file that claims huge dimensions is refused before memory
  // for its pixels is allocated.
  if (!stbi_info_from_memory(data, length, &width, &height, &channels))
    return Failure{std::string("the body is not an image (") + stbi_failure_reason() + ")"};
  if (width <= 0 || height <= 0 || width > maxSide || height > maxSide)
    return Failure{"the image is " + std::to_string(width) + " x " + std::to_string(height) + ", more than " +
                   std::to_string(maxSide) + " x " + std::to_string(maxSide)};
  // Asks for a fixed number of channels whatever the file holds, so the row size below doesn't
  // depend on `channels`.
  stbi_uc* pixels = stbi_load_from_memory(data, length, &width, &height, &channels, Texture2D::kBytesPerPixel);
  if (!pixels) return Failure{std::string("the image does not decode (") + stbi_failure_reason() + ")"};
  // stb gives rows from the top down; textures keep them from the bottom up.
  const size_t row = static_cast<size_t>(width) * Texture2D::kBytesPerPixel;
  std::vector<uint8_t> rgba(row * static_cast<size_t>(height));
  // With height 3, row 0 goes to row 2, row 1 stays and row 2 goes to row 0.
  for (int y = 0; y < height; ++y)
    std::memcpy(rgba.data() + row * static_cast<size_t>(height - 1 - y), pixels + row * static_cast<size_t>(y), row);
  stbi_image_free(pixels);
  auto texture = std::make_shared<Texture2D>(width, height, std::move(name));
  texture->SetPixels(std::move(rgba));
  return texture;
}

void DecodeImageInto(WebResult& result, int maxSide, const std::string& name) {
  auto texture = DecodeImage(result.body, maxSide, name);
  if (texture)
    result.texture = texture.value();
  else
    result.error = texture.error();
}

}  // namespace engine
