/*
 * Builds the full list of acceptable Host values once, so that checking a request is a plain
 * comparison of whole strings. ownHostNames gathers the bare names, the constructor adds brackets
 * and port to them, and allows() looks the lower-cased header up.
 */
#include "serve/request_host.h"

#include <algorithm>
#include <cctype>

namespace {

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace

RequestHosts::RequestHosts(const std::vector<std::string>& names, int port) {
  std::string portText = std::to_string(port);
  for (const std::string& name : names) {
    // An empty host name would otherwise make ":8080" an accepted Host.
    if (name.empty()) continue;
    // Only an IPv6 address holds a colon here: "::1" with port 8080 becomes "[::1]:8080".
    std::string host = name.find(':') != std::string::npos ? "[" + name + "]" : name;
    host = lowerCase(host);
    accepted_.push_back(host + ":" + portText);
    // A browser leaves out the port it would use anyway.
    if (port == 80) accepted_.push_back(host);
  }
}

bool RequestHosts::allows(std::string_view host) const {
  return std::find(accepted_.begin(), accepted_.end(), lowerCase(host)) != accepted_.end();
}

std::vector<std::string> ownHostNames(const ListenAddress& address,
                                      const std::vector<std::string>& machineAddresses,
                                      const std::string& hostName) {
  std::vector<std::string> names = {"localhost", "127.0.0.1", "::1", hostName};
  if (!address.everyAddress()) names.push_back(address.host);
  names.insert(names.end(), machineAddresses.begin(), machineAddresses.end());
  return names;
}
