/*
 * Checks the notice and the URL list against tables of listening addresses and machine addresses.
 * The machine addresses are written into the rows, so the results do not depend on the network of
 * the computer running the tests. Rows with a specific address also carry machine addresses, to
 * show that these are left out unless the address is a wildcard.
 */
#include "serve/network_notice.h"

#include <gtest/gtest.h>

namespace {

TEST(NetworkNoticeTest, OneLineForAnAddressBeyondThisMachine) {
  struct Case {
    const char* host;
    int port;
    std::vector<std::string> machine;
    const char* line;
  } cases[] = {
      {"127.0.0.1", 8080, {"192.168.1.20"}, ""},
      {"::1", 8080, {}, ""},
      {"0.0.0.0",
       8080,
       {"192.168.1.20"},
       "callaway serve: the leaderboard is open to everyone on the network at "
       "http://192.168.1.20:8080/ (television: /tv)"},
      {"0.0.0.0",
       80,
       {"192.168.1.20", "10.0.0.5"},
       "callaway serve: the leaderboard is open to everyone on the network at "
       "http://192.168.1.20:80/ and http://10.0.0.5:80/ (television: /tv)"},
      {"0.0.0.0",
       8080,
       {},
       "callaway serve: the leaderboard is open to everyone on the network at "
       "http://0.0.0.0:8080/ (television: /tv)"},
      {"::",
       8080,
       {"2001:db8::5"},
       "callaway serve: the leaderboard is open to everyone on the network at "
       "http://[2001:db8::5]:8080/ (television: /tv)"},
      {"192.168.1.20",
       9000,
       {"192.168.1.20", "10.0.0.5"},
       "callaway serve: the leaderboard is open to everyone on the network at "
       "http://192.168.1.20:9000/ (television: /tv)"},
  };
  for (const Case& c : cases) {
    // Built directly, without the parser, so the host is given as it is stored: "::" and not
    // "[::]".
    ListenAddress address{c.host, c.port};
    // The whole line is compared, so the " and " between two addresses and the closing
    // "(television: /tv)" are covered. A loopback row expects an empty string.
    EXPECT_EQ(c.line, networkNotice(address, c.machine)) << address.text();
  }
}

TEST(NetworkNoticeTest, OneUrlForEachAddressServed) {
  struct Case {
    const char* host;
    std::vector<std::string> machine;
    std::vector<std::string> urls;
  } cases[] = {
      {"127.0.0.1", {"192.168.1.20"}, {"http://127.0.0.1:8080/"}},
      {"::1", {"2001:db8::5"}, {"http://[::1]:8080/"}},
      {"192.168.1.20", {"192.168.1.20", "10.0.0.5"}, {"http://192.168.1.20:8080/"}},
      {"0.0.0.0",
       {"192.168.1.20", "10.0.0.5"},
       {"http://127.0.0.1:8080/", "http://192.168.1.20:8080/", "http://10.0.0.5:8080/"}},
      {"0.0.0.0", {}, {"http://127.0.0.1:8080/"}},
      {"::", {"2001:db8::5"}, {"http://[::1]:8080/", "http://[2001:db8::5]:8080/"}},
  };
  for (const Case& c : cases) {
    ListenAddress address{c.host, 8080};
    EXPECT_EQ(c.urls, servedUrls(address, c.machine)) << address.text();
  }
}

}  // namespace
