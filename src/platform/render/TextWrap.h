// Breaking text into lines that fit a width.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace engine {

// Greedy word wrap: lines no wider than maxWidth where the words allow,
// broken at spaces and at every newline; a word wider than the line stays whole.
std::vector<std::string_view> WrapLines(std::string_view text, float maxWidth,
                                        const std::function<float(std::string_view)>& width);

}  // namespace engine
