// The live leaderboard's server program, callaway-serve, which `callaway
// serve` starts in its own place once it has read its arguments (so that
// only this program links the HTTP server and its libraries):
// `callaway-serve --listen ADDRESS:PORT`, run in the day's directory.
#include <iostream>
#include <new>
#include <optional>
#include <string_view>

#include "serve/listen_address.h"
#include "serve/serve_leaderboard.h"

int main(int argc, char** argv) {
  std::optional<ListenAddress> address;
  if (argc == 3 && std::string_view(argv[1]) == "--listen") address = parseListenAddress(argv[2]);
  if (!address) {
    std::cerr << "usage: callaway-serve --listen ADDRESS:PORT (started by callaway serve)\n";
    return 2;
  }
  try {
    return serveLeaderboard(*address, ".", std::cout, std::cerr);
  } catch (const std::bad_alloc&) {
    std::cerr << "callaway serve: Out of memory\n";
    return 2;
  }
}
