// Fonts baked once into a one-channel atlas (stb_truetype), and the layout
// of a line of text with them. The atlas holds a text face and a display
// face side by side, so every label draws from one texture. Latin-1 is
// baked; other characters show as '?'.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/ui/Text.h"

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

  // nullptr (and a logged error) when a font cannot be read or baked. With
  // one font, both faces are that font.
  static std::unique_ptr<GlyphAtlas> Load(const std::filesystem::path& fontFile, float pixelHeight);
  static std::unique_ptr<GlyphAtlas> Load(const std::filesystem::path& textFont,
                                          const std::filesystem::path& displayFont, float displayPixels,
                                          float textPixels);
  // The game's two faces (TextFont, DisplayFont), each falling back to
  // DefaultFont when its package is missing; the display face baked at
  // pixelHeight.
  static std::unique_ptr<GlyphAtlas> LoadGameFonts(float pixelHeight);
  // The DejaVu Sans that fonts-dejavu-core installs.
  static std::filesystem::path DefaultFont();
  // Lato Bold (fonts-lato): labels and body text.
  static std::filesystem::path TextFont();
  // League Spartan Bold (fonts-league-spartan): titles.
  static std::filesystem::path DisplayFont();

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }  // top row first; empty once released
  // Frees the pixels once a texture holds them; the layout keeps working.
  // (`pixels_ = {}` would only empty them: it assigns an empty list and keeps the buffer.)
  void ReleasePixels() { std::vector<uint8_t>().swap(pixels_); }
  float pixelHeight(FontFace face = FontFace::Text) const { return FaceOf(face).pixelHeight; }
  float ascent(FontFace face = FontFace::Text) const { return FaceOf(face).ascent; }
  float descent(FontFace face = FontFace::Text) const { return FaceOf(face).descent; }  // negative

  // Width of a UTF-8 line at the baked size.
  float LineWidth(std::string_view utf8, FontFace face = FontFace::Text) const;
  // The quads of a UTF-8 line starting at x = 0 on the baseline.
  std::vector<GlyphQuad> LayoutLine(std::string_view utf8, FontFace face = FontFace::Text) const;

 private:
  struct Glyph {
    uint16_t x0, y0, x1, y1;
    float xoff, yoff, xadvance, xoff2, yoff2;
  };
  struct Face {
    float pixelHeight = 0, ascent = 0, descent = 0;
    std::vector<Glyph> glyphs;
  };
  const Face& FaceOf(FontFace face) const { return faces_[face == FontFace::Display ? 1 : 0]; }
  const Glyph& GlyphFor(const Face& face, char32_t codepoint) const;
  bool Bake(const std::array<std::vector<unsigned char>, 2>& fonts, const std::filesystem::path& name);

  int width_ = 0, height_ = 0;
  std::array<Face, 2> faces_;
  std::vector<uint8_t> pixels_;
};

// The code points of a UTF-8 string; a broken sequence yields U+FFFD.
std::vector<char32_t> DecodeUtf8(std::string_view utf8);

}  // namespace engine
