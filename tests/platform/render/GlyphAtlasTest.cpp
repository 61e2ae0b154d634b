/*
 * Checks that fonts are baked into a one-byte-per-pixel atlas and that text laid out from it gets
 * sensible positions and texture coordinates. Most layout tests share one atlas, loaded once for
 * the suite, while tests that change an atlas or need other fonts load their own. Failed loads are
 * watched through a log sink, because a missing font must both return null and name its path. The
 * UTF-8 decoder that turns text into code points is tested by itself at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/render/GlyphAtlas.h"

namespace engine {
namespace {

// The suite owns the atlas through a raw static pointer, from SetUpTestSuite to TearDownTestSuite.
// Tests must leave it unchanged, since those that follow read the same one.
class GlyphAtlasTest : public ::testing::Test {
 protected:
  // A failed load leaves the pointer null, which is why each test asserts on it before use.
  static void SetUpTestSuite() { atlas = GlyphAtlas::Load(GlyphAtlas::DefaultFont(), 32).release(); }
  static void TearDownTestSuite() {
    delete atlas;
    atlas = nullptr;
  }
  static GlyphAtlas* atlas;
};
GlyphAtlas* GlyphAtlasTest::atlas = nullptr;

TEST_F(GlyphAtlasTest, BakesTheFontIntoTheAtlas) {
  ASSERT_NE(atlas, nullptr) << "fonts-dejavu-core installs " << GlyphAtlas::DefaultFont();
  EXPECT_EQ(atlas->pixels().size(), static_cast<size_t>(atlas->width()) * atlas->height());
  // Counts pixels more than half covered; an atlas of the right size but left blank would fail
  // here.
  EXPECT_GT(std::count_if(atlas->pixels().begin(), atlas->pixels().end(), [](uint8_t p) { return p > 128; }), 1000);
  EXPECT_GT(atlas->ascent(), 0);
  EXPECT_LT(atlas->descent(), 0);
}

TEST_F(GlyphAtlasTest, LaysOutALineOnTheBaseline) {
  ASSERT_NE(atlas, nullptr);
  // The widths simply add up, so no kerning is applied between this pair.
  EXPECT_NEAR(atlas->LineWidth("Wi"), atlas->LineWidth("W") + atlas->LineWidth("i"), 1e-3f);
  EXPECT_GT(atlas->LineWidth("W"), atlas->LineWidth("i"));
  // A space advances the pen but draws nothing.
  const auto quads = atlas->LayoutLine("a g");
  ASSERT_EQ(quads.size(), 2u);
  // Quad edges need not meet the pen positions, so only half a space is demanded as the gap.
  EXPECT_GT(quads[1].min.x, quads[0].max.x + atlas->LineWidth(" ") * 0.5f);
  EXPECT_LT(quads[1].min.y, 0) << "g hangs below the baseline";
  EXPECT_NEAR(quads[0].min.y, 0, 2) << "a sits on it";
  for (const auto& q : quads) {
    EXPECT_LT(q.uvMin.x, q.uvMax.x);
    EXPECT_LT(q.uvMin.y, q.uvMax.y);
    EXPECT_LE(q.uvMax.x, 1);
    EXPECT_LE(q.uvMax.y, 1);
  }
}

TEST_F(GlyphAtlasTest, CharactersBeyondLatin1ShowAsAQuestionMark) {
  ASSERT_NE(atlas, nullptr);
  // These three bytes decode to U+20AC, above the Latin-1 end at U+00FF. The two bytes in the next
  // check give U+00E9, which lies within it.
  EXPECT_FLOAT_EQ(atlas->LineWidth("\xE2\x82\xAC"), atlas->LineWidth("?"));  // the euro sign
  EXPECT_NE(atlas->LineWidth("\xC3\xA9"), atlas->LineWidth("?"));            // é is baked
}

TEST(GlyphAtlasRelease, ReleasedPixelsLeaveTheLayoutAsItWas) {
  // Loads its own atlas, because releasing the shared one's pixels would leave the baking test
  // nothing to look at.
  auto own = GlyphAtlas::Load(GlyphAtlas::DefaultFont(), 32);
  ASSERT_NE(own, nullptr);
  const auto before = own->LayoutLine("Crust g");
  own->ReleasePixels();
  EXPECT_TRUE(own->pixels().empty());
  EXPECT_EQ(own->pixels().capacity(), 0u) << "the buffer itself is given back, not just emptied";
  const auto after = own->LayoutLine("Crust g");
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < after.size(); ++i) {
    EXPECT_EQ(after[i].min, before[i].min);
    EXPECT_EQ(after[i].uvMax, before[i].uvMax);
  }
  EXPECT_GT(own->width(), 0) << "the size still says how the texture is laid out";
}

TEST(GlyphAtlasLoad, AMissingFontIsLoggedAndGivesNoAtlas) {
  auto log = std::make_shared<CaptureSink>();
  Logger::Instance().AddSink(log);
  EXPECT_EQ(GlyphAtlas::Load("/nonexistent/font.ttf", 32), nullptr);
  // The logger is shared by the whole process, so the sink comes off again before the checks.
  Logger::Instance().RemoveSink(log);
  const auto lines = log->Lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [](const std::string& line) { return line.find("/nonexistent/font.ttf") != line.npos; }));
}

TEST(GlyphAtlasFaces, TheGameBakesATextAndADisplayFaceIntoOneAtlas) {
  const auto game = GlyphAtlas::LoadGameFonts(64);
  ASSERT_NE(game, nullptr);
  EXPECT_FLOAT_EQ(game->pixelHeight(FontFace::Display), 64);
  EXPECT_LT(game->pixelHeight(FontFace::Text), 64) << "labels need fewer pixels than titles";
  // Dividing by the pixel height cancels the difference in size, so what remains must come from
  // the shapes of the letters.
  EXPECT_NE(game->LineWidth("Crust Courier", FontFace::Display) / game->pixelHeight(FontFace::Display),
            game->LineWidth("Crust Courier", FontFace::Text) / game->pixelHeight(FontFace::Text))
      << "two faces, two shapes";
  const auto display = game->LayoutLine("A", FontFace::Display), text = game->LayoutLine("A", FontFace::Text);
  ASSERT_EQ(display.size(), 1u);
  ASSERT_EQ(text.size(), 1u);
  EXPECT_NE(display[0].uvMin, text[0].uvMin) << "each face has its own glyphs in the atlas";
}

TEST(GlyphAtlasFaces, AMissingDisplayFontIsLoggedAndGivesNoAtlas) {
  auto log = std::make_shared<CaptureSink>();
  Logger::Instance().AddSink(log);
  // The text font is the valid default, so the null comes from the display face: one missing face
  // fails the whole load.
  EXPECT_EQ(GlyphAtlas::Load(GlyphAtlas::DefaultFont(), "/nonexistent/display.otf", 64, 48), nullptr);
  Logger::Instance().RemoveSink(log);
  const auto lines = log->Lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [](const std::string& line) { return line.find("/nonexistent/display.otf") != line.npos; }));
}

TEST(DecodeUtf8, ReadsCodePointsAndReplacesBrokenSequences) {
  const struct {
    const char* text;
    std::vector<char32_t> expected;
  } cases[] = {
      {"ab", {U'a', U'b'}},
      {"\xC3\xA9", {0xE9}},
      {"\xE2\x82\xAC!", {0x20AC, U'!'}},
      {"\xF0\x9F\x8D\x95", {0x1F355}},
      {"\xC3", {0xFFFD}},         // cut short
      {"\xC3(", {0xFFFD, U'('}},  // a continuation byte missing
      {"\x80x", {0xFFFD, U'x'}},  // a stray continuation byte
  };
  // After a broken sequence, reading resumes at the byte that did not fit: C3 followed by a
  // bracket gives U+FFFD and then the bracket itself.
  for (const auto& c : cases) EXPECT_EQ(DecodeUtf8(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace engine
