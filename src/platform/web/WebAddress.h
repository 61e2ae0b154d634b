// Checks on a web address before any transfer, and its form for log lines.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Result.h"

namespace engine::WebAddress {

// Refused: anything but http and https, control characters, blanks, and
// addresses longer than UrlPolicy allows.
Result<void> CheckRequestable(std::string_view url);

// The address for a log line: user name and password replaced by "***",
// control characters escaped, long ones cut.
std::string ForLog(std::string_view url);

}  // namespace engine::WebAddress
