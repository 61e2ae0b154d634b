// Which addresses the game may open, and the form the desktop's opener is
// given: web addresses as they are, store links as the store's web page.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/engine/Result.h"

namespace engine::UrlPolicy {

// Longer addresses are refused: no page of ours needs more, and an opener's
// argument has limits of its own.
inline constexpr size_t kMaxLength = 2048;

// The address for the desktop's opener, or why it is refused. Allowed:
// http and https; market links with a web page (details, search, dev),
// mapped to the store's site. Never anything with a control character or
// that an opener could read as an option.
Result<std::string> ForOpener(std::string_view url);

// The address as a log line may show it: control characters escaped, cut
// short when long.
std::string Printable(std::string_view url);

}  // namespace engine::UrlPolicy
