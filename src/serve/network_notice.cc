/*
 * Turns the listening address into the URLs and the notice to show, and lists the machine's own
 * addresses from its network interfaces. servedUrls and networkNotice take that list as a
 * parameter and ask the system nothing, so their result depends on their arguments alone. Both use
 * the list only when the address stands for all of them.
 */
#include "serve/network_notice.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace {

std::string urlOf(const ListenAddress& address) { return "http://" + address.text() + "/"; }

}  // namespace

std::vector<std::string> servedUrls(const ListenAddress& address,
                                    const std::vector<std::string>& machineAddresses) {
  if (!address.everyAddress()) return {urlOf(address)};
  bool ipv6 = address.host.find(':') != std::string::npos;
  std::vector<std::string> urls = {urlOf(ListenAddress{ipv6 ? "::1" : "127.0.0.1", address.port})};
  for (const std::string& host : machineAddresses) {
    urls.push_back(urlOf(ListenAddress{host, address.port}));
  }
  return urls;
}

std::string networkNotice(const ListenAddress& address,
                          const std::vector<std::string>& machineAddresses) {
  if (address.loopback()) return "";
  std::vector<std::string> shown;
  if (address.everyAddress()) {
    for (const std::string& host : machineAddresses) {
      shown.push_back(ListenAddress{host, address.port}.text());
    }
  }
  // Reached with an empty list for a specific address, or for a wildcard when no machine addresses
  // were given.
  if (shown.empty()) shown.push_back(address.text());
  std::string line = "callaway serve: the leaderboard is open to everyone on the network at";
  for (std::size_t i = 0; i < shown.size(); ++i) {
    line += i == 0 ? " " : " and ";
    line += "http://" + shown[i] + "/";
  }
  return line + " (television: /tv)";
}

std::vector<std::string> machineAddresses(bool ipv6) {
  std::vector<std::string> found;
  ifaddrs* interfaces = nullptr;
  // A failed query gives the same empty list as a machine without a network, and networkNotice
  // then shows the wildcard itself.
  if (::getifaddrs(&interfaces) != 0) return found;
  for (ifaddrs* entry = interfaces; entry != nullptr; entry = entry->ifa_next) {
    // An interface can have no address, so the null test must come before sa_family is read below.
    if (entry->ifa_addr == nullptr || (entry->ifa_flags & IFF_UP) == 0 ||
        (entry->ifa_flags & IFF_LOOPBACK) != 0) {
      continue;
    }
    // Sized for the longest IPv6 text, which leaves room for IPv4 too.
    char text[INET6_ADDRSTRLEN];
    if (!ipv6 && entry->ifa_addr->sa_family == AF_INET) {
      const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
      if (::inet_ntop(AF_INET, &address->sin_addr, text, sizeof(text)) != nullptr) {
        found.push_back(text);
      }
    } else if (ipv6 && entry->ifa_addr->sa_family == AF_INET6) {
      const auto* address = reinterpret_cast<const sockaddr_in6*>(entry->ifa_addr);
      // A link-local address needs its interface named as well, so it would not work as a plain
      // URL.
      if (IN6_IS_ADDR_LINKLOCAL(&address->sin6_addr)) continue;
      if (::inet_ntop(AF_INET6, &address->sin6_addr, text, sizeof(text)) != nullptr) {
        found.push_back(text);
      }
    }
  }
  ::freeifaddrs(interfaces);
  return found;
}
