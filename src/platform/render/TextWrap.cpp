#include "platform/render/TextWrap.h"

namespace engine {

namespace {

// The last space that keeps the head within the width; when even the first
// word is too wide, the space after it; npos when there is no space.
size_t BreakPoint(std::string_view paragraph, float maxWidth, const std::function<float(std::string_view)>& width) {
  size_t cut = paragraph.rfind(' ');
  while (cut != std::string_view::npos && cut > 0 && width(paragraph.substr(0, cut)) > maxWidth)
    cut = paragraph.rfind(' ', cut - 1);
  if (cut != std::string_view::npos && cut > 0) return cut;
  return paragraph.find(' ', 1);
}

}  // namespace

std::vector<std::string_view> WrapLines(std::string_view text, float maxWidth,
                                        const std::function<float(std::string_view)>& width) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (true) {
    const size_t newline = text.find('\n', start);
    std::string_view paragraph =
        text.substr(start, newline == std::string_view::npos ? std::string_view::npos : newline - start);
    while (width(paragraph) > maxWidth) {
      const size_t cut = BreakPoint(paragraph, maxWidth, width);
      if (cut == std::string_view::npos) break;
      lines.push_back(paragraph.substr(0, cut));
      paragraph.remove_prefix(cut + 1);
    }
    lines.push_back(paragraph);
    if (newline == std::string_view::npos) break;
    start = newline + 1;
  }
  return lines;
}

}  // namespace engine
