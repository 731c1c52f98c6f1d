// `callaway serve`: the live leaderboard of the journal in a directory,
// served until a signal stops it.
#ifndef CALLAWAY_SERVE_SERVE_LEADERBOARD_H_
#define CALLAWAY_SERVE_SERVE_LEADERBOARD_H_

#include <ostream>
#include <string>

#include "serve/listen_address.h"

// Serves the pages of the journal in `directory` (see live_page_maker.h)
// on `address`, following the journal as the program writes it, until
// SIGINT, SIGTERM or SIGHUP, and then gives 0. Once it listens it says on
// `out` one line for each address it serves, as a URL, and when the
// directory has no journal yet one line saying that it waits for the first
// card typed there; listening beyond loopback it also warns so in one line
// on `err`. An address that cannot be listened on (a port in use, an
// address not of this machine, a port it may not use) is one line on `err`
// and gives 2, as does a server that fails to start. It reads the journal
// and nothing else, and writes no file.
int serveLeaderboard(const ListenAddress& address, const std::string& directory, std::ostream& out,
                     std::ostream& err);

#endif  // CALLAWAY_SERVE_SERVE_LEADERBOARD_H_
