#include "serve/request_host.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(RequestHostTest, TakesTheServersOwnNamesWithItsPortAndNoOther) {
  // clang-format off
  struct Case {
    const char* listen;  // where the server listens
    const char* host;    // a request's Host
    bool allowed;
  } cases[] = {
      {"127.0.0.1:8080",    "127.0.0.1:8080",         true},
      {"127.0.0.1:8080",    "localhost:8080",         true},
      {"127.0.0.1:8080",    "LocalHost:8080",         true},
      {"127.0.0.1:8080",    "[::1]:8080",             true},
      {"127.0.0.1:8080",    "clubhouse:8080",         true},
      {"127.0.0.1:8080",    "CLUBHOUSE:8080",         true},
      {"0.0.0.0:8080",      "192.168.1.20:8080",      true},
      {"0.0.0.0:8080",      "[fd00::20]:8080",        true},
      {"192.168.1.20:8080", "192.168.1.20:8080",      true},
      {"127.0.0.1:80",      "localhost",              true},
      {"127.0.0.1:80",      "localhost:80",           true},
      // A name of someone else's, as a page that rebinds its name sends it.
      {"127.0.0.1:8080",    "attacker.example:8080",  false},
      {"0.0.0.0:8080",      "0.0.0.0:8080",           false},
      {"0.0.0.0:8080",      "10.0.0.9:8080",          false},
      // The right name with another port, or none where the port is not 80.
      {"127.0.0.1:8080",    "localhost:8081",         false},
      {"127.0.0.1:8080",    "localhost",              false},
      {"127.0.0.1:8080",    "127.0.0.1",              false},
      // Not a host at all.
      {"127.0.0.1:8080",    "",                       false},
      {"127.0.0.1:8080",    " localhost:8080",        false},
      {"127.0.0.1:8080",    "localhost:8080 ",        false},
      {"127.0.0.1:8080",    "user@localhost:8080",    false},
      {"127.0.0.1:8080",    "::1:8080",               false},
      {"127.0.0.1:8080",    "localhost:8080.",        false},
  };
  // clang-format on
  for (const Case& c : cases) {
    ListenAddress address = *parseListenAddress(c.listen);
    RequestHosts hosts(ownHostNames(address, {"192.168.1.20", "fd00::20"}, "clubhouse"),
                       address.port);
    EXPECT_EQ(c.allowed, hosts.allows(c.host)) << c.listen << " " << c.host;
  }
  EXPECT_FALSE(RequestHosts().allows("localhost:8080"));
}

}  // namespace
