// What the leaderboard says when it starts: the addresses it serves, as
// URLs, and the one line of warning when it listens beyond this machine,
// with the addresses the club's screens and phones can type.
#ifndef CALLAWAY_SERVE_NETWORK_NOTICE_H_
#define CALLAWAY_SERVE_NETWORK_NOTICE_H_

#include <string>
#include <vector>

#include "serve/listen_address.h"

// The URLs of the results page on `address` ("http://127.0.0.1:8080/"):
// the address itself, or for one that stands for all (0.0.0.0, ::) this
// machine's loopback address and then each of `machineAddresses`.
std::vector<std::string> servedUrls(const ListenAddress& address,
                                    const std::vector<std::string>& machineAddresses);

// The line (without its line end) for `address`, or "" when the address is
// loopback and only this machine can see the page. `machineAddresses` are
// this machine's own addresses, shown for an address that stands for all
// of them (0.0.0.0, ::); "0.0.0.0" itself is shown when there are none.
std::string networkNotice(const ListenAddress& address,
                          const std::vector<std::string>& machineAddresses);

// The addresses of this machine's network interfaces that are up, other
// than loopback and link-local ones: IPv4 ones only, or IPv6 ones only when
// `ipv6`, in the system's order.
std::vector<std::string> machineAddresses(bool ipv6);

#endif  // CALLAWAY_SERVE_NETWORK_NOTICE_H_
