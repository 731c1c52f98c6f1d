// The HTTP server of the live leaderboard, on cpp-httplib: "/", "/tv" and
// "/version" by GET or HEAD, every other path 404, every other method 405, a
// request line or header over 8 KB refused with 414 or 431, and the headers
// of response_headers.h on every response. Each connection has a thread of
// its own up to a limit, so idle connections hold up no one else.
#ifndef CALLAWAY_SERVE_LEADERBOARD_SERVER_H_
#define CALLAWAY_SERVE_LEADERBOARD_SERVER_H_

#include <httplib.h>

#include <cstddef>
#include <thread>

#include "serve/connection_stream.h"
#include "serve/listen_address.h"
#include "serve/live_pages.h"
#include "serve/stop_switch.h"

struct ServerLimits {
  ConnectionTimeouts timeouts;
  // Connections served at once; one more is answered 503 and closed.
  std::size_t maxConnections = 1000;
  // Requests on one connection before the server closes it.
  std::size_t maxRequestsPerConnection = 1000;
};

class LeaderboardServer : private httplib::Server {
 public:
  // Serves the pages that `pages` gives at the moment of each request.
  LeaderboardServer(LivePagesSource pages, const ServerLimits& limits = ServerLimits());
  ~LeaderboardServer() override;

  // Binds to `address` and listens (port 0: a free port). Returns 0, or the
  // error number of the failure (EADDRINUSE for a port in use).
  int bind(const ListenAddress& address);
  // The port bound to.
  int port() const { return port_; }

  // Serves on the calling thread until stop(), and then gives true; false
  // when the listening socket failed first.
  bool serve();

  // Ends serve() and every wait of its connections at once. Safe from any
  // thread, before serve() too.
  void stop();

 private:
  bool process_and_close_socket(int socket) override;
  void route();

  LivePagesSource pages_;
  ServerLimits limits_;
  StopSwitch stop_;
  int port_ = 0;
  std::thread::id acceptingThread_;
};

#endif  // CALLAWAY_SERVE_LEADERBOARD_SERVER_H_
