#include "serve/serve_leaderboard.h"

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "platform/posix_journal.h"
#include "platform/system_error.h"
#include "serve/journal_follower.h"
#include "serve/leaderboard_server.h"
#include "serve/live_board.h"
#include "serve/live_page_maker.h"
#include "serve/network_notice.h"
#include "serve/qr_code.h"
#include "serve/request_host.h"
#include "serve/stop_signals.h"
#include "serve/stop_switch.h"
#include "serve/terms_file.h"

namespace {

// How often the journal is looked at: a new card is on the pages within
// this, and on a screen within this and the pages' own second of polling.
constexpr std::chrono::milliseconds kJournalLook{250};

// Room for every connection the server keeps, and a few files more.
void allowDescriptors(std::size_t connections) {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
  rlim_t wanted = static_cast<rlim_t>(connections + 64);
  if (limit.rlim_cur >= wanted) return;
  limit.rlim_cur =
      limit.rlim_max == RLIM_INFINITY || limit.rlim_max >= wanted ? wanted : limit.rlim_max;
  ::setrlimit(RLIMIT_NOFILE, &limit);
}

std::string hostName() {
  char name[256] = {};
  if (::gethostname(name, sizeof(name) - 1) != 0) return "";
  return name;
}

}  // namespace

int serveLeaderboard(const ListenAddress& address, const std::string& directory, std::ostream& out,
                     std::ostream& err) {
  // Before any thread starts, so that none of them takes the signals.
  StopSignals signals;
  // A client that goes away must not end the server.
  ::signal(SIGPIPE, SIG_IGN);

  PosixJournal journals(directory);
  std::vector<std::string> machine = machineAddresses(address.host.find(':') != std::string::npos);
  // The television shows phones the first address beyond this machine.
  PhoneCorner corner;
  std::vector<std::string> urls = servedUrls(address, machine);
  if (!address.loopback()) {
    for (const std::string& url : urls) {
      if (url.find("//127.") == std::string::npos && url.find("//[::1]") == std::string::npos) {
        corner.address = url;
        break;
      }
    }
    corner.codeSvg = qrSvg(qrModules(corner.address));
  }
  // The prize list below the standings once the secretary has put the
  // club's terms in the directory, read again when they change.
  TermsFile terms(directory + "/" + std::string(kPrizeTermsFileName));
  LiveBoard board(
      JournalFollower(journals),
      [corner, &terms](const JournalReading& reading) {
        return makeLivePages(reading, corner, terms.terms());
      },
      [&terms] { return terms.changed(); });
  ServerLimits limits;
  allowDescriptors(limits.maxConnections);
  LeaderboardServer server([&board] { return board.current(); }, limits);
  int error = server.bind(address, ownHostNames(address, machine, hostName()));
  if (error != 0) {
    err << "callaway serve: cannot listen on " << address.text() << ": "
        << systemError(error).text() << "\n";
    return 2;
  }
  ListenAddress bound{address.host, server.port()};
  for (const std::string& url : servedUrls(bound, machine)) out << url << "\n";
  JournalStamp stamp;
  if (!journals.stamp(0, stamp).isOk()) {
    out << "callaway serve: no journal in this directory yet: waiting for the first card typed "
           "in this directory\n";
  }
  out << std::flush;
  std::string notice = networkNotice(bound, machine);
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
    err << "callaway serve: the server could not start on " << address.text() << ": "
        << systemError(errno).text() << "\n";
    return 2;
  }
  return 0;
}
