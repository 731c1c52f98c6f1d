// The address the leaderboard listens on, as `--listen ADDRESS:PORT` gives
// it: "127.0.0.1:8080", "0.0.0.0:8080", "[::1]:8080".
#ifndef CALLAWAY_SERVE_LISTEN_ADDRESS_H_
#define CALLAWAY_SERVE_LISTEN_ADDRESS_H_

#include <optional>
#include <string>
#include <string_view>

struct ListenAddress {
  std::string host;  // a numeric IPv4 or IPv6 address, without brackets
  int port = 0;      // 1 to 65535

  // True when only this machine can reach the address (127.0.0.0/8, ::1).
  bool loopback() const;
  // True for 0.0.0.0 and ::, every address of the machine.
  bool everyAddress() const;
  // As typed back to a user: "127.0.0.1:8080", "[::1]:8080".
  std::string text() const;
};

inline constexpr std::string_view kDefaultListen = "127.0.0.1:8080";

// Reads "HOST:PORT", where HOST is a numeric IPv4 address (four dotted
// decimal parts) or an IPv6 address between brackets, and PORT a decimal
// number from 1 to 65535. Returns nothing for any other text (a name, even
// "localhost", a port out of range or missing, blanks).
std::optional<ListenAddress> parseListenAddress(std::string_view text);

#endif  // CALLAWAY_SERVE_LISTEN_ADDRESS_H_
