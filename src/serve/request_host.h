// Which Host a request to the leaderboard may name: the server's own
// addresses and names, with its port. A page on another site that reaches
// the server through a name of its own (DNS rebinding) names its own host,
// and is refused.
#ifndef CALLAWAY_SERVE_REQUEST_HOST_H_
#define CALLAWAY_SERVE_REQUEST_HOST_H_

#include <string>
#include <string_view>
#include <vector>

#include "serve/listen_address.h"

class RequestHosts {
 public:
  // Allows nothing.
  RequestHosts() = default;
  // `names` are host names or numeric addresses (IPv6 ones without
  // brackets); `port` is the port the server is bound to.
  RequestHosts(const std::vector<std::string>& names, int port);

  // Whether the value of a Host header names one of them: "NAME:PORT" or
  // "[IPV6]:PORT", letters in any case, or the name alone when the port is
  // 80. Anything else (another name or port, blanks, a user part) is not.
  bool allows(std::string_view host) const;

 private:
  std::vector<std::string> accepted_;  // in lower case, with the port
};

// The names a server listening on `address` is reached by: the address
// itself (unless it stands for every address), "localhost", 127.0.0.1,
// ::1, `hostName` and `machineAddresses`, the machine's own.
std::vector<std::string> ownHostNames(const ListenAddress& address,
                                      const std::vector<std::string>& machineAddresses,
                                      const std::string& hostName);

#endif  // CALLAWAY_SERVE_REQUEST_HOST_H_
