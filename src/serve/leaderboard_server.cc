#include "serve/leaderboard_server.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <cerrno>
#include <string>
#include <utility>

#include "serve/connection_threads.h"
#include "serve/response_headers.h"

namespace {

constexpr const char* kHtml = "text/html; charset=utf-8";
constexpr const char* kPlainText = "text/plain; charset=utf-8";

void addCommonHeaders(httplib::Response& response) {
  for (const auto& [name, value] : commonHeaders()) response.set_header(name, value);
}

}  // namespace

LeaderboardServer::LeaderboardServer(LivePagesSource pages, const ServerLimits& limits)
    : pages_(std::move(pages)), limits_(limits) {
  std::size_t maxConnections = limits_.maxConnections;
  new_task_queue = [maxConnections] { return new ConnectionThreads(maxConnections); };
  // Nothing of a request beyond its head is ever used.
  set_payload_max_length(8192);
  // What the library tells clients in its Keep-Alive header.
  set_keep_alive_timeout(
      std::chrono::duration_cast<std::chrono::seconds>(limits_.timeouts.keepAlive).count());
  set_keep_alive_max_count(limits_.maxRequestsPerConnection);
  // The library's own options add SO_REUSEPORT, with which a second server
  // could take the same port unnoticed; a port in use must be an error.
  set_socket_options([](int socket) {
    int yes = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
  });
  route();
}

LeaderboardServer::~LeaderboardServer() = default;

void LeaderboardServer::route() {
  auto serve = [this](std::string LivePages::*body, std::string LivePages::*policy,
                      const char* type) {
    return [this, body, policy, type](const httplib::Request&, httplib::Response& response) {
      std::shared_ptr<const LivePages> pages = pages_();
      const std::string* bytes = &(*pages.*body);
      // Sent from the pages themselves, which the provider keeps alive, not
      // from a copy for each request.
      response.set_content_provider(
          bytes->size(), type,
          [pages, bytes](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            return sink.write(bytes->data() + offset, length);
          });
      response.set_header("Content-Security-Policy",
                          policy == nullptr ? std::string(kNothingAllowedPolicy) : *pages.*policy);
      addCommonHeaders(response);
    };
  };
  Get("/", serve(&LivePages::page, &LivePages::pagePolicy, kHtml));
  Get("/tv", serve(&LivePages::tv, &LivePages::tvPolicy, kHtml));
  Get("/version", serve(&LivePages::version, nullptr, kPlainText));

  set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
    if (request.method == "GET" || request.method == "HEAD") {
      return HandlerResponse::Unhandled;
    }
    response.status = 405;
    response.set_header("Allow", "GET, HEAD");
    return HandlerResponse::Handled;
  });
  // Every error (404, 405, and the library's own 400 and the like) as a
  // short text with the same headers as a page, and nothing allowed.
  set_error_handler(HandlerWithResponse([](const httplib::Request&, httplib::Response& response) {
    response.set_content(errorText(response.status), kPlainText);
    response.set_header("Content-Security-Policy", std::string(kNothingAllowedPolicy));
    addCommonHeaders(response);
    return HandlerResponse::Handled;
  }));
}

int LeaderboardServer::bind(const ListenAddress& address) {
  errno = 0;
  if (address.port == 0) {
    int port = bind_to_any_port(address.host);
    if (port < 0) return errno != 0 ? errno : EADDRNOTAVAIL;
    port_ = port;
  } else {
    if (!bind_to_port(address.host, address.port)) return errno != 0 ? errno : EADDRNOTAVAIL;
    port_ = address.port;
  }
  // The library listens with a backlog of 5, which a room of phones
  // connecting at once outgrows.
  ::listen(svr_sock_, SOMAXCONN);
  return 0;
}

bool LeaderboardServer::serve() {
  acceptingThread_ = std::this_thread::get_id();
  if (!stop_.pulled()) listen_after_bind();
  return stop_.pulled();
}

void LeaderboardServer::stop() {
  stop_.pull();
  // Before the library's loop runs, its stop does nothing: a socket shut
  // down makes its first accept fail instead.
  int listening = svr_sock_;
  if (listening >= 0) ::shutdown(listening, SHUT_RDWR);
  httplib::Server::stop();
}

bool LeaderboardServer::process_and_close_socket(int socket) {
  if (std::this_thread::get_id() == acceptingThread_) {
    // Every connection thread is busy: the connection threads ran this on
    // the accepting thread, which must not wait.
    ConnectionTimeouts hurried;
    hurried.write = std::chrono::milliseconds(100);
    ConnectionStream refused(socket, stop_.fd(), hurried);
    refused.send(refusalResponse(503));
    return false;
  }
  // The library sends a response's head and body in separate writes; with
  // Nagle's delay the body would wait for the client's delayed ACK.
  int yes = 1;
  ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof(yes));
  ConnectionStream stream(socket, stop_.fd(), limits_.timeouts);
  for (std::size_t count = limits_.maxRequestsPerConnection; count > 0; --count) {
    if (!stream.awaitRequest()) break;
    // A request the library could not read (its 400) never comes to
    // setup: what follows it on the connection cannot be trusted either.
    bool closeAfter = true;
    bool clientClosed = false;
    bool answered =
        process_request(stream, count == 1, clientClosed, [&closeAfter](httplib::Request& request) {
          closeAfter = false;
          // Whole pages only, sent as they are: no ranges, no compression
          // (the pages are small, and compressing each one for every client
          // costs more than sending it).
          request.ranges.clear();
          request.headers.erase("Range");
          request.headers.erase("Accept-Encoding");
          // A body that was not read would be taken for the next request.
          if (request.method != "GET" && request.method != "HEAD") closeAfter = true;
        });
    if (stream.headRefused()) {
      stream.send(
          refusalResponse(stream.headVerdict() == HeadVerdict::kRequestLineTooLong ? 414 : 431));
      break;
    }
    if (!answered || clientClosed || closeAfter) break;
  }
  stream.close();
  return true;
}
