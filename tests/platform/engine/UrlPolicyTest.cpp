// What the desktop's opener is given for each address the game may open.
#include <gtest/gtest.h>

#include "platform/engine/UrlPolicy.h"

using namespace engine;

namespace {

TEST(UrlPolicyTest, WebAddressesPassStoreLinksBecomeTheStoresPageTheRestIsRefused) {
  struct Case {
    std::string url;
    std::string handed;  // empty: refused
    // Looked for as a substring of the error, so a row gives only the telling part of the message.
    std::string reason = "";
  };
  // The prefix is 20 characters long, so the filler brings the address to exactly kMaxLength, the
  // longest that passes; one more 'a' is refused.
  const std::string longest = "https://example.org/" + std::string(UrlPolicy::kMaxLength - 20, 'a');
  // The long market row is 20 characters under the limit as given, but its 20-character prefix
  // becomes a 46-character one, which puts the result 6 over. The limit thus also covers the
  // rewritten address. Schemes match in either case, and an http address keeps the case it came
  // with.
  const Case cases[] = {
      {"https://example.org/privacy", "https://example.org/privacy"},
      {"HTTP://example.org/a b;c&d", "HTTP://example.org/a b;c&d"},
      {"market://details?id=com.crustcourier.game",
       "https://play.google.com/store/apps/details?id=com.crustcourier.game"},
      {"market://search?q=pub:Maker", "https://play.google.com/store/search?q=pub:Maker"},
      {"market://dev?id=123", "https://play.google.com/store/apps/dev?id=123"},
      {"Market://details?id=x", "https://play.google.com/store/apps/details?id=x"},
      {longest, longest},
      {longest + "a", "", "longer than 2048"},
      {"market://details?id=" + std::string(UrlPolicy::kMaxLength - 40, 'x'), "", "longer than 2048"},
      {"market://collection/topselling_free", "", "no web page"},
      {"-https://example.org", "", "starts with '-'"},
      {"--help", "", "starts with '-'"},
      {"https://example.org/\nsecond-line", "", "control character"},
      {"https://example.org/\x7f", "", "control character"},
      {"file:///etc/passwd", "", "not http, https or market"},
      {"javascript:alert(1)", "", "not http, https or market"},
      {"; rm -rf ~", "", "not http, https or market"},
      {"", "", "empty"},
  };
  for (const auto& c : cases) {
    // The length rows run to about 2000 characters, so the trace shows just the start.
    SCOPED_TRACE(c.url.substr(0, 60));
    auto handed = UrlPolicy::ForOpener(c.url);
    if (c.handed.empty()) {
      // Asserted, because the next line reads the error that goes with a refusal.
      ASSERT_FALSE(handed) << handed.value();
      EXPECT_NE(handed.error().find(c.reason), std::string::npos) << handed.error();
    } else {
      ASSERT_TRUE(handed) << handed.error();
      EXPECT_EQ(handed.value(), c.handed);
    }
  }
}

TEST(UrlPolicyTest, LoggedAddressesShowTheirControlCharactersAndStayShort) {
  // The newline and the escape byte each become four visible characters, while the printable "[2J"
  // after the escape stays as it is.
  EXPECT_EQ(UrlPolicy::Printable("https://x/\n\x1b[2J"), "https://x/\\x0a\\x1b[2J");
  const std::string printed = UrlPolicy::Printable(std::string(5000, 'a'));
  EXPECT_LT(printed.size(), 200u);
  EXPECT_TRUE(printed.ends_with("..."));
}

}  // namespace
