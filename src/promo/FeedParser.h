// The promotion feed's text: keys and values in the style of a property
// list, read by its markers only (never as XML):
//   <key>CanshowCustomPopup</key> <string>YES</string> ... </dict>
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/engine/Result.h"

namespace promo {

using FeedDictionary = std::map<std::string, std::string>;

// Pairs the k-th key with the k-th value. A repeated key or a key without a
// value is an error and gives no dictionary; extra values are ignored.
engine::Result<FeedDictionary> manipulateXMLString(std::string_view xmlFile);

}  // namespace promo
