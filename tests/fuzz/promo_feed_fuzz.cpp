// The promotion feed's parser under any text: it returns pairs or an error,
// never crashes, and what it returns holds together.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "promo/FeedParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto parsed = promo::manipulateXMLString(text);
  if (!parsed) {
    if (parsed.error().empty()) std::abort();  // every refusal says why
    return 0;
  }
  for (const auto& [key, value] : parsed.value()) {
    // Keys and values are pieces of the text, never more than it.
    if (key.size() > size || value.size() > size) std::abort();
  }
  return 0;
}
