/*
 * Turns two font files into one coverage picture, and lines of text into quads that sample it.
 * Load reads the fonts and sets each face's pixel height and scaled metrics before it calls Bake,
 * which needs those heights and fills the pixels and the glyph tables. LineWidth and LayoutLine
 * then decode the text and add up the same advances, so a measured width is where the layout's pen
 * ends. Both read only the tables and the atlas size.
 */
#include "platform/render/GlyphAtlas.h"

#include <fstream>
#include <iterator>

#include "platform/engine/Log.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#include <stb/stb_truetype.h>

namespace engine {

namespace {

// A file that cannot be opened gives an empty vector, which Load treats as an unreadable font.
std::vector<unsigned char> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads the length from the lead byte's high bits: 0xC3 >> 5 is 6, so two bytes. 0 means the byte
// cannot start a sequence, as with a continuation byte.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 0;
}

}  // namespace

std::vector<char32_t> DecodeUtf8(std::string_view utf8) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int length = SequenceLength(lead);
    bool ok = length > 0 && i + length <= utf8.size();
    // The mask strips the length bits from the lead: for two bytes 0x7F >> 2 is 0x1F, so C3 A9
    // starts as 3 and becomes 3 << 6 | 0x29, which is U+00E9.
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; ok && k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      ok = (next & 0xC0) == 0x80;
      cp = (cp << 6) | (next & 0x3F);
    }
    out.push_back(ok ? cp : U'\uFFFD');
    // A broken sequence skips one byte only, so a good character right behind it is still decoded;
    // a cut-off sequence can therefore give several U+FFFD.
    i += ok ? length : 1;
  }
  return out;
}

std::filesystem::path GlyphAtlas::DefaultFont() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"; }
std::filesystem::path GlyphAtlas::TextFont() { return "/usr/share/fonts/truetype/lato/Lato-Bold.ttf"; }
std::filesystem::path GlyphAtlas::DisplayFont() {
  return "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf";
}

std::unique_ptr<GlyphAtlas> GlyphAtlas::Load(const std::filesystem::path& fontFile, float pixelHeight) {
  return Load(fontFile, fontFile, pixelHeight, pixelHeight);
}

std::unique_ptr<GlyphAtlas> GlyphAtlas::LoadGameFonts(float pixelHeight) {
  auto present = [](const std::filesystem::path& font) {
    // With an error code exists does not throw; a check that fails counts as a missing font.
    std::error_code error;
    return std::filesystem::exists(font, error) ? font : DefaultFont();
  };
  // Labels are drawn at most about 40 units tall, so the text face needs
  // fewer pixels than the titles' display face.
  return Load(present(TextFont()), present(DisplayFont()), pixelHeight, pixelHeight * 0.75f);
}

std::unique_ptr<GlyphAtlas> GlyphAtlas::Load(const std::filesystem::path& textFont,
                                             const std::filesystem::path& displayFont, float displayPixels,
                                             float textPixels) {
  std::array<std::vector<unsigned char>, 2> fonts{ReadFile(textFont), ReadFile(displayFont)};
  auto atlas = std::unique_ptr<GlyphAtlas>(new GlyphAtlas());
  for (size_t i = 0; i < fonts.size(); ++i) {
    const auto& path = i == 0 ? textFont : displayFont;
    stbtt_fontinfo info;
    // The empty test has to come first, since finding the font's offset already reads its data.
    if (fonts[i].empty() || !stbtt_InitFont(&info, fonts[i].data(), stbtt_GetFontOffsetForIndex(fonts[i].data(), 0))) {
      Debug::LogError("render: cannot read the font " + path.string());
      return nullptr;
    }
    Face& face = atlas->faces_[i];
    face.pixelHeight = i == 0 ? textPixels : displayPixels;
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    const float scale = stbtt_ScaleForPixelHeight(&info, face.pixelHeight);
    face.ascent = static_cast<float>(ascent) * scale;
    face.descent = static_cast<float>(descent) * scale;
  }
  if (!atlas->Bake(fonts, textFont)) return nullptr;
  return atlas;
}

// Both faces packed into one atlas, 1024 wide and as tall as they need.
bool GlyphAtlas::Bake(const std::array<std::vector<unsigned char>, 2>& fonts, const std::filesystem::path& name) {
  width_ = 1024;
  // Tries heights 1024, 2048 and 4096, packing from scratch into a cleared buffer each time.
  for (height_ = 1024; height_ <= 4096; height_ *= 2) {
    pixels_.assign(static_cast<size_t>(width_) * height_, 0);
    std::array<std::vector<stbtt_packedchar>, 2> packed{std::vector<stbtt_packedchar>(kCharCount),
                                                        std::vector<stbtt_packedchar>(kCharCount)};
    stbtt_pack_context pack;
    // The padding of 1 leaves a texel between glyphs, so filtered sampling does not pick up a
    // neighbour.
    if (!stbtt_PackBegin(&pack, pixels_.data(), width_, height_, 0, 1, nullptr)) break;
    bool ok = true;
    for (size_t i = 0; ok && i < fonts.size(); ++i)
      ok = stbtt_PackFontRange(&pack, fonts[i].data(), 0, faces_[i].pixelHeight, kFirstChar, kCharCount,
                               packed[i].data());
    // Runs after a failed try too, because it frees what PackBegin allocated.
    stbtt_PackEnd(&pack);
    if (!ok) continue;
    // Copied only once both faces fit, in code point order: GlyphFor relies on entry 0 being
    // kFirstChar.
    for (size_t i = 0; i < fonts.size(); ++i) {
      faces_[i].glyphs.clear();
      for (const auto& p : packed[i])
        faces_[i].glyphs.push_back({p.x0, p.y0, p.x1, p.y1, p.xoff, p.yoff, p.xadvance, p.xoff2, p.yoff2});
    }
    return true;
  }
  Debug::LogError("render: the font " + name.string() + " does not fit the glyph atlas");
  return false;
}

const GlyphAtlas::Glyph& GlyphAtlas::GlyphFor(const Face& face, char32_t codepoint) const {
  // The replacement must itself lie in the baked range: '?' is 63, which gives entry 31.
  if (codepoint < kFirstChar || codepoint >= static_cast<char32_t>(kFirstChar + kCharCount)) codepoint = U'?';
  return face.glyphs[codepoint - kFirstChar];
}

float GlyphAtlas::LineWidth(std::string_view utf8, FontFace which) const {
  const Face& face = FaceOf(which);
  float width = 0;
  for (char32_t cp : DecodeUtf8(utf8)) width += GlyphFor(face, cp).xadvance;
  return width;
}

std::vector<GlyphQuad> GlyphAtlas::LayoutLine(std::string_view utf8, FontFace which) const {
  const Face& face = FaceOf(which);
  std::vector<GlyphQuad> quads;
  const Vector2 texel(1.0f / static_cast<float>(width_), 1.0f / static_cast<float>(height_));
  float pen = 0;
  for (char32_t cp : DecodeUtf8(utf8)) {
    // A glyph with yoff -10 and yoff2 2 spans y -2 to 10 once flipped, two pixels of it below the
    // baseline.
    const Glyph& g = GlyphFor(face, cp);
    if (g.x1 > g.x0)  // a space has no quad, only an advance
      // stb's offsets grow downwards; the canvas grows upwards.
      quads.push_back({{pen + g.xoff, -g.yoff2},
                       {pen + g.xoff2, -g.yoff},
                       Vector2(g.x0, g.y0) * texel,
                       Vector2(g.x1, g.y1) * texel});
    pen += g.xadvance;
  }
  return quads;
}

}  // namespace engine
