#include "serve/serve_leaderboard.h"

#include <signal.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "platform/posix_journal.h"
#include "serve/journal_follower.h"
#include "serve/leaderboard_server.h"
#include "serve/live_board.h"
#include "serve/live_page_maker.h"
#include "serve/network_notice.h"
#include "serve/stop_signals.h"
#include "serve/stop_switch.h"

namespace {

// How often the journal is looked at: a new card is on the pages within
// this, and on a screen within this and the pages' own second of polling.
constexpr std::chrono::milliseconds kJournalLook{250};

}  // namespace

int serveLeaderboard(const ListenAddress& address, const std::string& directory,
                     std::ostream& err) {
  // Before any thread starts, so that none of them takes the signals.
  StopSignals signals;
  // A client that goes away must not end the server.
  ::signal(SIGPIPE, SIG_IGN);

  LiveBoard board(JournalFollower(directory + "/" + std::string(kJournalName)), makeLivePages);
  LeaderboardServer server([&board] { return board.current(); });
  int error = server.bind(address);
  if (error != 0) {
    err << "callaway serve: cannot listen on " << address.text() << ": " << std::strerror(error)
        << "\n";
    return 2;
  }
  std::string notice =
      networkNotice(address, machineAddresses(address.host.find(':') != std::string::npos));
  if (!notice.empty()) err << notice << "\n" << std::flush;

  StopSwitch following;
  std::thread follower([&board, &following] { board.follow(kJournalLook, following.fd()); });
  signals.start([&server] { server.stop(); });
  bool stopped = server.serve();
  // The signal's thread may still be in server.stop().
  signals.finish();
  following.pull();
  follower.join();
  if (!stopped) {
    err << "callaway serve: stopped listening on " << address.text() << ": " << std::strerror(errno)
        << "\n";
    return 2;
  }
  return 0;
}
