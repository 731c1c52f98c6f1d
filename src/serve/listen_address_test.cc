/*
 * Runs a table of texts through parseListenAddress and checks what comes back. An accepted row is
 * compared field by field, then through loopback(), everyAddress() and text(), so it also covers
 * the way back from the parsed value to the typed form. A refused row ends after the check that
 * nothing was returned. The text of the row is added to each failure message in the loop, since
 * the rows share the same lines.
 */
#include "serve/listen_address.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ListenAddressTest, ReadsNumericAddressesAndPorts) {
  struct Case {
    const char* text;
    const char* host;  // nullptr: refused
    int port;
    bool loopback;
    bool everyAddress;
    const char* shown;
  } cases[] = {
      {"127.0.0.1:8080", "127.0.0.1", 8080, true, false, "127.0.0.1:8080"},
      {"127.8.9.10:1", "127.8.9.10", 1, true, false, "127.8.9.10:1"},
      {"127.0.0.1:65535", "127.0.0.1", 65535, true, false, "127.0.0.1:65535"},
      {"localhost:8080", nullptr, 0, false, false, ""},
      {"0.0.0.0:8080", "0.0.0.0", 8080, false, true, "0.0.0.0:8080"},
      {"192.168.1.20:80", "192.168.1.20", 80, false, false, "192.168.1.20:80"},
      {"[::1]:8080", "::1", 8080, true, false, "[::1]:8080"},
      {"[::]:8080", "::", 8080, false, true, "[::]:8080"},
      {"[fe80::1]:9000", "fe80::1", 9000, false, false, "[fe80::1]:9000"},
      {"127.0.0.1:0", nullptr, 0, false, false, ""},
      {"127.0.0.1:65536", nullptr, 0, false, false, ""},
      {"127.0.0.1:", nullptr, 0, false, false, ""},
      {"127.0.0.1:-1", nullptr, 0, false, false, ""},
      {"127.0.0.1:+80", nullptr, 0, false, false, ""},
      {"127.0.0.1:80x", nullptr, 0, false, false, ""},
      {"127.0.0.1: 80", nullptr, 0, false, false, ""},
      {"127.0.0.1:0000080", nullptr, 0, false, false, ""},
      {"8080", nullptr, 0, false, false, ""},
      {":8080", nullptr, 0, false, false, ""},
      {"127.1:8080", nullptr, 0, false, false, ""},
      {"256.0.0.1:8080", nullptr, 0, false, false, ""},
      {"club.example:8080", nullptr, 0, false, false, ""},
      {"::1:8080", nullptr, 0, false, false, ""},
      {"[127.0.0.1]:8080", nullptr, 0, false, false, ""},
      {"", nullptr, 0, false, false, ""},
  };
  for (const Case& c : cases) {
    std::optional<ListenAddress> address = parseListenAddress(c.text);
    // The other columns of a refused row are only fillers, so they are skipped.
    if (c.host == nullptr) {
      EXPECT_FALSE(address.has_value()) << c.text;
      continue;
    }
    // ASSERT leaves the test at a failure, which keeps the lines below from reading an empty
    // optional.
    ASSERT_TRUE(address.has_value()) << c.text;
    // One side is a std::string, so the characters are compared and not the pointers.
    EXPECT_EQ(c.host, address->host) << c.text;
    EXPECT_EQ(c.port, address->port) << c.text;
    EXPECT_EQ(c.loopback, address->loopback()) << c.text;
    EXPECT_EQ(c.everyAddress, address->everyAddress()) << c.text;
    EXPECT_EQ(c.shown, address->text()) << c.text;
  }
  // The built-in default has to pass the same parser as a typed address.
  EXPECT_TRUE(parseListenAddress(kDefaultListen).has_value());
}

}  // namespace
