// Pictures made in the test, as a server would send them.
#pragma once

#include <string>

namespace testimages {

// A width x height picture in one colour.
std::string Png(int width, int height);
std::string Jpeg(int width, int height);

}  // namespace testimages
