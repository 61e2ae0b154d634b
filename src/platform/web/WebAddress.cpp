/*
 * Vets an address before a transfer and makes a printable form of it for the log. Both work on the
 * plain text, without a full URL parser.
 */
#include "platform/web/WebAddress.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/UrlPolicy.h"

namespace engine::WebAddress {

namespace {

std::string LowerScheme(std::string_view url) {
  const auto colon = url.find("://");
  // No "://" gives an empty scheme, which CheckRequestable then refuses like any unknown one.
  if (colon == std::string_view::npos) return {};
  std::string scheme(url.substr(0, colon));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  return scheme;
}

}  // namespace

Result<void> CheckRequestable(std::string_view url) {
  if (url.empty()) return Failure{"no address"};
  if (url.size() > UrlPolicy::kMaxLength) return Failure{"the address is too long"};
  // Taken as unsigned char, so bytes from 0x80 up pass instead of counting as negative.
  if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; }))
    return Failure{"the address holds a blank or a control character"};
  const std::string scheme = LowerScheme(url);
  if (scheme != "http" && scheme != "https") return Failure{"only http and https addresses are fetched"};
  return {};
}

std::string ForLog(std::string_view url) {
  std::string shown(url);
  const auto start = shown.find("://");
  if (start != std::string::npos) {
    const auto authorityEnd = shown.find_first_of("/?#", start + 3);
    const auto at = shown.rfind('@', authorityEnd == std::string::npos ? std::string::npos : authorityEnd);
    if (at != std::string::npos && at > start) shown.replace(start + 3, at - start - 3, "***");
  }
  return UrlPolicy::Printable(shown);
}

}  // namespace engine::WebAddress
