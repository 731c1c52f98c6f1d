/*
 * Pins down the policy text piece by piece: first the hash source against known digests, then the
 * search for inline elements, then whole policies put together from both. Since the later
 * expectations call sha256Source themselves, they rely on the first test for the hashes being
 * right.
 */
#include "serve/response_headers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ResponseHeadersTest, HashSourcesAreTheBase64OfTheSha256) {
  // Known SHA-256 digests, in Base64.
  EXPECT_EQ("'sha256-47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU='", sha256Source(""));
  EXPECT_EQ("'sha256-ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0='", sha256Source("abc"));
}

TEST(ResponseHeadersTest, FindsThePagesOwnInlineElements) {
  // Holds two near misses besides the real elements: a tag whose name only begins with "style",
  // and an escaped one that is mere text.
  std::string page =
      "<!DOCTYPE html><html><head><style>body{color:red}</style>"
      "<style media=\"print\">th{color:black}</style></head><body>"
      "<stylesheet>no</stylesheet><p>&lt;style&gt;not one&lt;/style&gt;</p>"
      "<script>poll()</script></body></html>";
  EXPECT_EQ((std::vector<std::string_view>{"body{color:red}", "th{color:black}"}),
            inlineElementTexts(page, "style"));
  EXPECT_EQ((std::vector<std::string_view>{"poll()"}), inlineElementTexts(page, "script"));
  // An opening tag without its closing one yields nothing.
  EXPECT_EQ(std::vector<std::string_view>{}, inlineElementTexts("<style>cut", "style"));

  EXPECT_EQ("default-src 'none'; style-src " + sha256Source("body{color:red}") + " " +
                sha256Source("th{color:black}") + "; script-src " + sha256Source("poll()") +
                "; connect-src 'self'; base-uri 'none'; form-action 'none'; "
                "frame-ancestors 'none'",
            pageSecurityPolicy(page));
}

TEST(ResponseHeadersTest, APageWithoutAScriptMayFetchNothing) {
  EXPECT_EQ("default-src 'none'; style-src " + sha256Source("p{}") +
                "; base-uri 'none'; form-action 'none'; frame-ancestors 'none'",
            pageSecurityPolicy("<html><style>p{}</style><p>x</p></html>"));
  // With no style or script to name, the built policy must equal the constant letter for letter.
  EXPECT_EQ(kNothingAllowedPolicy, pageSecurityPolicy("<p>no style at all</p>"));
}

}  // namespace
