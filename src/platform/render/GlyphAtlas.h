// A font baked once into a one-channel atlas (stb_truetype), and the layout
// of a line of text with it. Latin-1 is baked; other characters show as '?'.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

// One glyph placed on a line: the quad relative to the pen's baseline
// (y up, pixels of the baked size) and its texture coordinates.
struct GlyphQuad {
  Vector2 min, max;      // quad corners, y up from the baseline
  Vector2 uvMin, uvMax;  // atlas coordinates, v down from the atlas top row
};

class GlyphAtlas {
 public:
  static constexpr int kFirstChar = 32;
  static constexpr int kCharCount = 224;  // up to U+00FF

  // nullptr (and a logged error) when the font cannot be read or baked.
  static std::unique_ptr<GlyphAtlas> Load(const std::filesystem::path& fontFile, float pixelHeight);
  // The DejaVu Sans that fonts-dejavu-core installs.
  static std::filesystem::path DefaultFont();

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }  // top row first; empty once released
  // Frees the pixels once a texture holds them; the layout keeps working.
  void ReleasePixels() { pixels_ = {}; }
  float pixelHeight() const { return pixelHeight_; }
  float ascent() const { return ascent_; }
  float descent() const { return descent_; }  // negative: below the baseline

  // Width of a UTF-8 line at the baked size.
  float LineWidth(std::string_view utf8) const;
  // The quads of a UTF-8 line starting at x = 0 on the baseline.
  std::vector<GlyphQuad> LayoutLine(std::string_view utf8) const;

 private:
  struct Glyph {
    uint16_t x0, y0, x1, y1;
    float xoff, yoff, xadvance, xoff2, yoff2;
  };
  const Glyph& GlyphFor(char32_t codepoint) const;

  int width_ = 0, height_ = 0;
  float pixelHeight_ = 0, ascent_ = 0, descent_ = 0;
  std::vector<uint8_t> pixels_;
  std::vector<Glyph> glyphs_;
};

// The code points of a UTF-8 string; a broken sequence yields U+FFFD.
std::vector<char32_t> DecodeUtf8(std::string_view utf8);

}  // namespace engine
