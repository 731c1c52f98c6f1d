/*
 * Splits an ADDRESS:PORT text into host and port, and answers questions about the result. The
 * parser stores an IPv6 host without its brackets, so the other methods tell the families apart by
 * a colon in the host, and text() puts the brackets back. inet_pton looks up no names, so
 * "localhost" is refused.
 */
#include "serve/listen_address.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <charconv>
#include <cstring>

namespace {

bool isIpv6(const std::string& host) { return host.find(':') != std::string::npos; }

}  // namespace

bool ListenAddress::loopback() const {
  if (isIpv6(host)) {
    in6_addr address{};
    return ::inet_pton(AF_INET6, host.c_str(), &address) == 1 && IN6_IS_ADDR_LOOPBACK(&address);
  }
  in_addr address{};
  return ::inet_pton(AF_INET, host.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

bool ListenAddress::everyAddress() const {
  if (isIpv6(host)) {
    in6_addr address{};
    return ::inet_pton(AF_INET6, host.c_str(), &address) == 1 && IN6_IS_ADDR_UNSPECIFIED(&address);
  }
  return host == "0.0.0.0";
}

std::string ListenAddress::text() const {
  std::string shown = isIpv6(host) ? "[" + host + "]" : host;
  return shown + ":" + std::to_string(port);
}

std::optional<ListenAddress> parseListenAddress(std::string_view text) {
  // An IPv6 host has colons of its own, so the last one splits: "::1:8080" leaves "::1", which
  // without brackets fails as IPv4.
  std::size_t colon = text.rfind(':');
  if (colon == std::string_view::npos) return std::nullopt;
  std::string host(text.substr(0, colon));
  std::string_view portText = text.substr(colon + 1);

  // The size test comes first because ":8080" leaves an empty host, which has no front or back.
  bool bracketed = host.size() >= 2 && host.front() == '[' && host.back() == ']';
  if (bracketed) {
    host = host.substr(1, host.size() - 2);
    in6_addr address{};
    if (::inet_pton(AF_INET6, host.c_str(), &address) != 1) return std::nullopt;
  } else {
    // inet_pton takes only the four dotted decimal parts, unlike inet_aton.
    in_addr address{};
    if (::inet_pton(AF_INET, host.c_str(), &address) != 1) return std::nullopt;
  }

  int port = 0;
  if (portText.empty() || portText.size() > 5 || portText.front() == '+') return std::nullopt;
  auto [end, error] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
  // Parsing "80x" gives 80 but stops at the "x", short of the end.
  if (error != std::errc() || end != portText.data() + portText.size()) return std::nullopt;
  if (port < 1 || port > 65535) return std::nullopt;
  return ListenAddress{host, port};
}
