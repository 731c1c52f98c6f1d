#include "serve/leaderboard_server.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "serve/response_headers.h"

namespace {

// A connection to the server under test, on loopback.
class Client {
 public:
  explicit Client(int port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
  }
  ~Client() {
    if (fd_ >= 0) ::close(fd_);
  }
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  bool connected() const { return connected_; }

  // Sends all of `bytes`; false when the server stopped taking them.
  bool send(const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
      ssize_t sent = ::send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
      if (sent <= 0) return false;
      done += static_cast<std::size_t>(sent);
    }
    return true;
  }

  // Reads until the server closes the connection (or 20 s pass).
  std::string readToEnd() {
    while (readSome()) {
    }
    return std::move(pending_);
  }

  // Reads one whole response (its head and a Content-Length body; no body
  // after a HEAD request when `head` is true); what follows it is kept for
  // the next call.
  std::string readResponse(bool head = false) {
    for (;;) {
      std::size_t end = pending_.find("\r\n\r\n");
      if (end != std::string::npos) {
        std::size_t length = 0;
        std::size_t field = pending_.find("Content-Length: ");
        if (!head && field != std::string::npos && field < end) {
          length = std::stoul(pending_.substr(field + 16));
        }
        if (pending_.size() >= end + 4 + length) {
          std::string response = pending_.substr(0, end + 4 + length);
          pending_.erase(0, end + 4 + length);
          return response;
        }
      }
      if (!readSome()) return std::move(pending_);
    }
  }

  // True when the server has closed the connection with nothing more sent.
  bool closedByServer() {
    while (readSome()) {
    }
    return pending_.empty();
  }

 private:
  bool readSome() {
    pollfd wait{fd_, POLLIN, 0};
    if (::poll(&wait, 1, 20000) <= 0) return false;
    char buffer[65536];
    ssize_t got = ::recv(fd_, buffer, sizeof(buffer), 0);
    if (got <= 0) return false;
    pending_.append(buffer, static_cast<std::size_t>(got));
    return true;
  }

  std::string pending_;
  int fd_ = -1;
  bool connected_ = false;
};

std::string statusLine(const std::string& response) {
  return response.substr(0, response.find("\r\n"));
}

std::string header(const std::string& response, const std::string& name) {
  std::string head = response.substr(0, response.find("\r\n\r\n") + 2);
  std::size_t at = head.find("\r\n" + name + ": ");
  if (at == std::string::npos) return "(none)";
  at += name.size() + 4;
  return head.substr(at, head.find("\r\n", at) - at);
}

std::string body(const std::string& response) {
  std::size_t end = response.find("\r\n\r\n");
  return end == std::string::npos ? "" : response.substr(end + 4);
}

// The server on a free port of 127.0.0.1, serving on a thread of its own.
class ServerFixture : public ::testing::Test {
 protected:
  void start(const ServerLimits& limits = ServerLimits()) {
    auto pages = std::make_shared<LivePages>();
    pages->page = "<!DOCTYPE html><title>t</title><p>the page</p>";
    pages->pagePolicy = "default-src 'none'; style-src 'sha256-page'";
    pages->tv = "<!DOCTYPE html><title>t</title><p>the television</p>";
    pages->tvPolicy = "default-src 'none'; style-src 'sha256-tv'";
    pages->version = "0123456789abcdef";
    server_ = std::make_unique<LeaderboardServer>([pages] { return pages; }, limits);
    ASSERT_EQ(0, server_->bind(ListenAddress{"127.0.0.1", 0}));
    served_ = std::async(std::launch::async, [this] { return server_->serve(); });
  }
  void TearDown() override {
    if (server_ == nullptr) return;
    server_->stop();
    ASSERT_EQ(std::future_status::ready, served_.wait_for(std::chrono::seconds(20)));
    EXPECT_TRUE(served_.get());
  }
  int port() const { return server_->port(); }

  // One request on a connection of its own, and the whole response.
  std::string ask(const std::string& request) {
    Client client(port());
    EXPECT_TRUE(client.connected());
    client.send(request);
    return client.readToEnd();
  }

  std::unique_ptr<LeaderboardServer> server_;
  std::future<bool> served_;
};

constexpr const char* kClose = "Connection: close\r\n";

TEST_F(ServerFixture, ServesThePagesAndTheVersionWithTheirHeaders) {
  start();
  struct Case {
    std::string path;
    std::string body;
    std::string type;
    std::string policy;
  } cases[] = {
      {"/", "<!DOCTYPE html><title>t</title><p>the page</p>", "text/html; charset=utf-8",
       "default-src 'none'; style-src 'sha256-page'"},
      {"/?from=tv", "<!DOCTYPE html><title>t</title><p>the page</p>", "text/html; charset=utf-8",
       "default-src 'none'; style-src 'sha256-page'"},
      {"/tv", "<!DOCTYPE html><title>t</title><p>the television</p>", "text/html; charset=utf-8",
       "default-src 'none'; style-src 'sha256-tv'"},
      {"/version", "0123456789abcdef", "text/plain; charset=utf-8",
       std::string(kNothingAllowedPolicy)},
  };
  for (const Case& c : cases) {
    std::string response = ask("GET " + c.path + " HTTP/1.1\r\nHost: x\r\n" + kClose + "\r\n");
    EXPECT_EQ("HTTP/1.1 200 OK", statusLine(response)) << c.path;
    EXPECT_EQ(c.body, body(response)) << c.path;
    EXPECT_EQ(c.type, header(response, "Content-Type")) << c.path;
    EXPECT_EQ(c.policy, header(response, "Content-Security-Policy")) << c.path;
    EXPECT_EQ("nosniff", header(response, "X-Content-Type-Options")) << c.path;
    EXPECT_EQ("no-store", header(response, "Cache-Control")) << c.path;
    EXPECT_EQ("(none)", header(response, "Content-Encoding")) << c.path;

    std::string head = ask("HEAD " + c.path + " HTTP/1.1\r\nHost: x\r\n" + kClose + "\r\n");
    EXPECT_EQ("HTTP/1.1 200 OK", statusLine(head)) << c.path;
    EXPECT_EQ("", body(head)) << c.path;
    EXPECT_EQ(std::to_string(c.body.size()), header(head, "Content-Length")) << c.path;
    EXPECT_EQ(c.policy, header(head, "Content-Security-Policy")) << c.path;
  }
  // Asked for compression and a part, it still sends the whole page as it is.
  std::string plain = ask(std::string("GET / HTTP/1.1\r\nAccept-Encoding: gzip, br\r\n") +
                          "Range: bytes=0-3\r\n" + kClose + "\r\n");
  EXPECT_EQ("HTTP/1.1 200 OK", statusLine(plain));
  EXPECT_EQ("<!DOCTYPE html><title>t</title><p>the page</p>", body(plain));
}

TEST_F(ServerFixture, RefusesWhatItDoesNotServe) {
  start();
  struct Case {
    std::string request;
    std::string status;
  } cases[] = {
      {"GET /../../etc/passwd HTTP/1.1\r\n", "HTTP/1.1 404 Not Found"},
      {"GET /%2e%2e/%2e%2e/etc/passwd HTTP/1.1\r\n", "HTTP/1.1 404 Not Found"},
      {"GET /tv/../version HTTP/1.1\r\n", "HTTP/1.1 404 Not Found"},
      {"GET /tv/ HTTP/1.1\r\n", "HTTP/1.1 404 Not Found"},
      {"GET /index.html HTTP/1.1\r\n", "HTTP/1.1 404 Not Found"},
      {"GET http://x/ HTTP/1.1\r\n", "HTTP/1.1 404 Not Found"},
      {"POST / HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello", "HTTP/1.1 405 Method Not Allowed"},
      {"PUT /tv HTTP/1.1\r\nContent-Length: 0\r\n", "HTTP/1.1 405 Method Not Allowed"},
      {"DELETE /version HTTP/1.1\r\n", "HTTP/1.1 405 Method Not Allowed"},
      {"OPTIONS / HTTP/1.1\r\n", "HTTP/1.1 405 Method Not Allowed"},
      {"BREW / HTTP/1.1\r\n", "HTTP/1.1 400 Bad Request"},
      {"GET /" + std::string(100 * 1024, 'a') + " HTTP/1.1\r\n", "HTTP/1.1 414 URI Too Long"},
      {"GET / HTTP/1.1\r\nX-Long: " + std::string(9000, 'v') + "\r\n",
       "HTTP/1.1 431 Request Header Fields Too Large"},
      {"GET / HTTP/1.1\r\n" +
           [] {
             std::string flood;
             for (int i = 0; i < 20000; ++i) flood += "X-" + std::to_string(i) + ": v\r\n";
             return flood;
           }(),
       "HTTP/1.1 431 Request Header Fields Too Large"},
  };
  for (const Case& c : cases) {
    std::string request = c.request;
    if (request.find("\r\n\r\n") == std::string::npos) request += kClose + std::string("\r\n");
    std::string response = ask(request);
    std::string shown = c.request.substr(0, 40);
    EXPECT_EQ(c.status, statusLine(response)) << shown;
    EXPECT_EQ(c.status.substr(9) + "\n", body(response)) << shown;
    EXPECT_EQ(std::string(kNothingAllowedPolicy), header(response, "Content-Security-Policy"))
        << shown;
    EXPECT_EQ("nosniff", header(response, "X-Content-Type-Options")) << shown;
    EXPECT_EQ("no-store", header(response, "Cache-Control")) << shown;
    if (c.status.find("405") != std::string::npos) {
      EXPECT_EQ("GET, HEAD", header(response, "Allow")) << shown;
    }
  }
  // And the page is served to the next one who asks.
  EXPECT_EQ("HTTP/1.1 200 OK",
            statusLine(ask(std::string("GET / HTTP/1.1\r\n") + kClose + "\r\n")));
}

TEST_F(ServerFixture, KeepsAConnectionForManyRequestsAndClosesItAfterARefusal) {
  start();
  Client client(port());
  ASSERT_TRUE(client.connected());
  // Two requests sent at once are answered in turn on the same connection.
  client.send("GET /version HTTP/1.1\r\n\r\nHEAD /tv HTTP/1.1\r\n\r\n");
  EXPECT_EQ("0123456789abcdef", body(client.readResponse()));
  EXPECT_EQ("HTTP/1.1 200 OK", statusLine(client.readResponse(true)));
  client.send("GET / HTTP/1.1\r\n\r\n");
  EXPECT_EQ("HTTP/1.1 200 OK", statusLine(client.readResponse()));

  // A request with a body that is never read ends its connection.
  client.send("POST / HTTP/1.1\r\nContent-Length: 11\r\n\r\nGET / HTTP/");
  EXPECT_EQ("HTTP/1.1 405 Method Not Allowed", statusLine(client.readResponse()));
  EXPECT_TRUE(client.closedByServer());
}

TEST_F(ServerFixture, IdleConnectionsHoldUpNoOneAndStopEndsThemAtOnce) {
  ServerLimits limits;
  // Longer than the test may take: only the stop can end these waits.
  limits.timeouts.keepAlive = std::chrono::seconds(600);
  start(limits);
  std::vector<std::unique_ptr<Client>> idle;
  for (int i = 0; i < 500; ++i) {
    idle.push_back(std::make_unique<Client>(port()));
    ASSERT_TRUE(idle.back()->connected()) << i;
  }
  // A request begun and never finished holds its connection too.
  idle.front()->send("GET / HTTP/1.1\r\nHost:");
  EXPECT_EQ("HTTP/1.1 200 OK",
            statusLine(ask(std::string("GET / HTTP/1.1\r\n") + kClose + "\r\n")));

  server_->stop();
  ASSERT_EQ(std::future_status::ready, served_.wait_for(std::chrono::seconds(20)));
  for (auto& client : idle) EXPECT_TRUE(client->closedByServer());
  server_.reset();
}

TEST_F(ServerFixture, AConnectionOverTheLimitIsToldToComeBack) {
  ServerLimits limits;
  limits.maxConnections = 2;
  start(limits);
  Client first(port());
  Client second(port());
  first.send("GET /version HTTP/1.1\r\n\r\n");
  second.send("GET /version HTTP/1.1\r\n\r\n");
  // Both are being served (kept alive) when the third comes.
  EXPECT_EQ("HTTP/1.1 200 OK", statusLine(first.readResponse()));
  EXPECT_EQ("HTTP/1.1 200 OK", statusLine(second.readResponse()));
  std::string refused = ask("GET / HTTP/1.1\r\n\r\n");
  EXPECT_EQ("HTTP/1.1 503 Service Unavailable", statusLine(refused));
  EXPECT_EQ("5", header(refused, "Retry-After"));
}

TEST(LeaderboardServerTest, APortInUseIsAnError) {
  auto pages = std::make_shared<LivePages>();
  LeaderboardServer first([pages] { return pages; });
  ASSERT_EQ(0, first.bind(ListenAddress{"127.0.0.1", 0}));
  LeaderboardServer second([pages] { return pages; });
  EXPECT_EQ(EADDRINUSE, second.bind(ListenAddress{"127.0.0.1", first.port()}));
  // Stopped before it serves, it does not serve.
  first.stop();
  EXPECT_TRUE(first.serve());
}

}  // namespace
