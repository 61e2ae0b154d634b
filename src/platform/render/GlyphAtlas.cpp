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

std::vector<unsigned char> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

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
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; ok && k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      ok = (next & 0xC0) == 0x80;
      cp = (cp << 6) | (next & 0x3F);
    }
    out.push_back(ok ? cp : U'\uFFFD');
    i += ok ? length : 1;
  }
  return out;
}

std::filesystem::path GlyphAtlas::DefaultFont() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"; }

std::unique_ptr<GlyphAtlas> GlyphAtlas::Load(const std::filesystem::path& fontFile, float pixelHeight) {
  const auto font = ReadFile(fontFile);
  stbtt_fontinfo info;
  if (font.empty() || !stbtt_InitFont(&info, font.data(), stbtt_GetFontOffsetForIndex(font.data(), 0))) {
    Debug::LogError("render: cannot read the font " + fontFile.string());
    return nullptr;
  }
  auto atlas = std::unique_ptr<GlyphAtlas>(new GlyphAtlas());
  atlas->width_ = 1024;
  atlas->height_ = 1024;
  atlas->pixelHeight_ = pixelHeight;
  atlas->pixels_.assign(static_cast<size_t>(atlas->width_) * atlas->height_, 0);
  std::vector<stbtt_packedchar> packed(kCharCount);
  stbtt_pack_context pack;
  bool ok = stbtt_PackBegin(&pack, atlas->pixels_.data(), atlas->width_, atlas->height_, 0, 1, nullptr);
  ok = ok && stbtt_PackFontRange(&pack, font.data(), 0, pixelHeight, kFirstChar, kCharCount, packed.data());
  if (ok) stbtt_PackEnd(&pack);
  if (!ok) {
    Debug::LogError("render: the font " + fontFile.string() + " does not fit the glyph atlas");
    return nullptr;
  }
  for (const auto& p : packed)
    atlas->glyphs_.push_back({p.x0, p.y0, p.x1, p.y1, p.xoff, p.yoff, p.xadvance, p.xoff2, p.yoff2});
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  const float scale = stbtt_ScaleForPixelHeight(&info, pixelHeight);
  atlas->ascent_ = static_cast<float>(ascent) * scale;
  atlas->descent_ = static_cast<float>(descent) * scale;
  return atlas;
}

const GlyphAtlas::Glyph& GlyphAtlas::GlyphFor(char32_t codepoint) const {
  if (codepoint < kFirstChar || codepoint >= static_cast<char32_t>(kFirstChar + kCharCount)) codepoint = U'?';
  return glyphs_[codepoint - kFirstChar];
}

float GlyphAtlas::LineWidth(std::string_view utf8) const {
  float width = 0;
  for (char32_t cp : DecodeUtf8(utf8)) width += GlyphFor(cp).xadvance;
  return width;
}

std::vector<GlyphQuad> GlyphAtlas::LayoutLine(std::string_view utf8) const {
  std::vector<GlyphQuad> quads;
  const Vector2 texel(1.0f / static_cast<float>(width_), 1.0f / static_cast<float>(height_));
  float pen = 0;
  for (char32_t cp : DecodeUtf8(utf8)) {
    const Glyph& g = GlyphFor(cp);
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
