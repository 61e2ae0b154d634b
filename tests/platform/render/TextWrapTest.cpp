#include <gtest/gtest.h>

#include <string>

#include "platform/render/TextWrap.h"

namespace engine {
namespace {

// One unit per character keeps the expected breaks easy to read.
float Chars(std::string_view s) { return static_cast<float>(s.size()); }

TEST(WrapLines, BreaksAtSpacesAndNewlines) {
  const struct {
    const char* text;
    float width;
    std::vector<std::string_view> expected;
  } cases[] = {
      {"short", 10, {"short"}},
      {"one two three", 7, {"one two", "three"}},
      {"one two three", 3, {"one", "two", "three"}},
      {"unbreakable words", 5, {"unbreakable", "words"}},  // a long word stays whole
      {"a\nb c", 10, {"a", "b c"}},
      {"a\n\nb", 10, {"a", "", "b"}},
      {"", 10, {""}},
  };
  for (const auto& c : cases) EXPECT_EQ(WrapLines(c.text, c.width, Chars), c.expected) << c.text;
}

}  // namespace
}  // namespace engine
