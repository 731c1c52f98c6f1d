// The HTTP server of the live leaderboard, on GNU libmicrohttpd (a few
// event loops for all connections): "/", "/tv" and "/version" by GET or HEAD,
// every other path 404 and every other method 405, each request read one
// way only (no body, one Content-Length of 0 at most, no Transfer-Encoding:
// otherwise 400 and the connection closed), a Host of the server's own
// (otherwise 421; HTTP/1.1 without one 400), a head larger than a
// connection's memory refused by the library itself with 414 or 431, and
// the headers of response_headers.h on every response of the server's
// own. No client can hold up the others: a few connections per
// address, a deadline for a whole request head, idle connections closed
// after a few seconds, and the one idle longest closed for a new one when
// the server is full.
#ifndef CALLAWAY_SERVE_LEADERBOARD_SERVER_H_
#define CALLAWAY_SERVE_LEADERBOARD_SERVER_H_

#include <chrono>
#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "serve/listen_address.h"
#include "serve/live_pages.h"
#include "serve/request_host.h"
#include "serve/stop_switch.h"

struct MHD_Connection;

struct ServerLimits {
  // Connections open at once; one more closes the connection idle longest.
  std::size_t maxConnections = 12000;
  // Connections open at once from one address; more are closed at once.
  std::size_t maxPerAddress = 16;
  // A connection with nothing received or sent for this long is closed:
  // between requests, and within one.
  std::chrono::seconds idle{5};
  // The whole head of a request must come within this, counted from the
  // connection's start or the end of the response before it.
  std::chrono::milliseconds head{10000};
  // The memory of one connection for its request's head, the bound on a
  // request line (414) and its header fields (431), which the library
  // refuses itself. Browsers send heads of one or two kilobytes.
  std::size_t connectionMemory = 6 * 1024;
  // The threads of the event loops, each with its share of the
  // connections.
  std::size_t threads = 4;
};

class LeaderboardServer {
 public:
  // Serves the pages that `pages` gives at the moment of each request.
  explicit LeaderboardServer(LivePagesSource pages, const ServerLimits& limits = ServerLimits());
  ~LeaderboardServer();
  LeaderboardServer(const LeaderboardServer&) = delete;
  LeaderboardServer& operator=(const LeaderboardServer&) = delete;

  // Binds to `address` and listens (port 0: a free port), taking the
  // requests whose Host is one of `hosts` (with the port bound to). Returns
  // 0, or the error number of the failure (EADDRINUSE for a port in use).
  int bind(const ListenAddress& address, const std::vector<std::string>& hosts);
  // The port bound to.
  int port() const { return port_; }

  // Serves until stop(), and then gives true; false when the server could
  // not start on the bound socket.
  bool serve();

  // Ends serve() and closes every connection. Safe from any thread, before
  // serve() too.
  void stop();

  // What the library's callbacks reach; not for other use.
  struct Tracked;
  struct Callbacks;

 private:
  // Under mutex_: `tracked` waits for a request's head from now on; stops
  // waiting and has its connection shut down; the connections whose head is
  // overdue shut down.
  void wait(Tracked& tracked);
  void forget(Tracked* tracked);
  void closeOverdue();
  // The status that refuses a request whose head has come before anything
  // else is read (400, 421), or 0 when it may be answered.
  int refusal(MHD_Connection* connection, const char* version) const;
  // Queues the response to a whole request; the library's MHD_YES or MHD_NO.
  int answer(MHD_Connection* connection, const char* url, const char* method);

  LivePagesSource pages_;
  ServerLimits limits_;
  StopSwitch stop_;
  int listening_ = -1;
  int port_ = 0;
  RequestHosts hosts_;

  // The connections open now, and those waiting for a request's head, the
  // longest waiting first. Only the library's thread adds and removes; the
  // deadline's loop reads them under the mutex.
  std::mutex mutex_;
  std::list<Tracked> open_;
  std::list<Tracked*> waiting_;

  // The responses of the pages now served, made once for each pages.
  struct Served;
  std::mutex servedMutex_;
  std::shared_ptr<Served> served_;
};

#endif  // CALLAWAY_SERVE_LEADERBOARD_SERVER_H_
