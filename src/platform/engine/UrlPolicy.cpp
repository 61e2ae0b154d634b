/*
 * Decides whether an address may go to the desktop's opener and in what form. ForOpener refuses
 * bad text first, then checks the scheme, maps store links to web pages and measures the result.
 * Printable is separate and accepts any text, so refused addresses can be logged too.
 */
#include "platform/engine/UrlPolicy.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace engine::UrlPolicy {

namespace {

constexpr std::string_view kStoreSite = "https://play.google.com";
constexpr size_t kPrintedLength = 120;

// The store links the game forms (rating, the maker's games) and where the
// store's site shows the same page.
struct StorePage {
  std::string_view link;
  std::string_view page;
};
constexpr StorePage kStorePages[] = {
    {"market://details?", "/store/apps/details?"},
    {"market://search?", "/store/search?"},
    {"market://dev?", "/store/apps/dev?"},
};

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7f; }

std::string LowerScheme(std::string_view url) {
  const auto colon = url.find(':');
  // Without a colon the scheme is empty, which ForOpener refuses.
  std::string scheme(url.substr(0, colon == std::string_view::npos ? 0 : colon));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  return scheme;
}

// Only the text is lowered, so the prefix must be given in lower case.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char want, char got) { return std::tolower(static_cast<unsigned char>(got)) == want; });
}

Result<std::string> StoreWebPage(std::string_view url) {
  for (const auto& store : kStorePages) {
    // The rest of the link is carried over as it stands: details?id=abc becomes
    // /store/apps/details?id=abc on the store's site.
    if (StartsWithIgnoringCase(url, store.link))
      return std::string(kStoreSite) + std::string(store.page) + std::string(url.substr(store.link.size()));
  }
  return Failure{"it is a store link with no web page"};
}

}  // namespace

Result<std::string> ForOpener(std::string_view url) {
  if (url.empty()) return Failure{"it is empty"};
  if (url.front() == '-') return Failure{"it starts with '-'"};
  if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return IsControl(c); }))
    return Failure{"it holds a control character"};
  const std::string scheme = LowerScheme(url);
  if (scheme != "http" && scheme != "https" && scheme != "market") return Failure{"it is not http, https or market"};
  auto handed = scheme == "market" ? StoreWebPage(url) : Result<std::string>(std::string(url));
  if (!handed) return handed;
  // Measured after mapping, because the store page's address is longer than the link it replaces.
  if (handed.value().size() > kMaxLength)
    return Failure{"it is longer than " + std::to_string(kMaxLength) + " characters"};
  return handed;
}

std::string Printable(std::string_view url) {
  std::string out;
  // The cut counts input bytes; each escape adds four characters, so the output can be longer than
  // kPrintedLength.
  for (unsigned char c : url.substr(0, kPrintedLength)) {
    if (!IsControl(c)) {
      out += static_cast<char>(c);
      continue;
    }
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
    out += escaped;
  }
  if (url.size() > kPrintedLength) out += "...";
  return out;
}

}  // namespace engine::UrlPolicy
