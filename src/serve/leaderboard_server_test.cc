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

#include "serve/request_host.h"
#include "serve/response_headers.h"

namespace {

// A connection to the server under test, on loopback, from `source` (any
// address of 127.0.0.0/8: the server counts connections by address).
class Client {
 public:
  explicit Client(int port, const char* source = "127.0.0.1") {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in from{};
    from.sin_family = AF_INET;
    ::inet_pton(AF_INET, source, &from.sin_addr);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&from), sizeof(from));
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

  // True when nothing comes and the connection stays open for `time`.
  bool quietFor(std::chrono::milliseconds time) {
    pollfd wait{fd_, POLLIN, 0};
    return ::poll(&wait, 1, static_cast<int>(time.count())) == 0;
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
    ListenAddress address{"127.0.0.1", 0};
    ASSERT_EQ(0, server_->bind(address, ownHostNames(address, {}, "clubhouse")));
    served_ = std::async(std::launch::async, [this] { return server_->serve(); });
  }
  void TearDown() override {
    if (server_ == nullptr) return;
    server_->stop();
    ASSERT_EQ(std::future_status::ready, served_.wait_for(std::chrono::seconds(20)));
    EXPECT_TRUE(served_.get());
  }
  int port() const { return server_->port(); }
  // The Host field of a request to this server.
  std::string host() const { return "Host: 127.0.0.1:" + std::to_string(port()) + "\r\n"; }

  // One request on a connection of its own, and the whole response.
  std::string ask(const std::string& request, const char* source = "127.0.0.1") {
    Client client(port(), source);
    EXPECT_TRUE(client.connected());
    client.send(request);
    return client.readToEnd();
  }
  // A plain GET of `path` on a connection of its own: its status line.
  std::string get(const std::string& path, const char* source = "127.0.0.1") {
    return statusLine(ask("GET " + path + " HTTP/1.1\r\n" + host() + kClose + "\r\n", source));
  }

  static constexpr const char* kClose = "Connection: close\r\n";

  std::unique_ptr<LeaderboardServer> server_;
  std::future<bool> served_;
};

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
    std::string response = ask("GET " + c.path + " HTTP/1.1\r\n" + host() + kClose + "\r\n");
    EXPECT_EQ("HTTP/1.1 200 OK", statusLine(response)) << c.path;
    EXPECT_EQ(c.body, body(response)) << c.path;
    EXPECT_EQ(c.type, header(response, "Content-Type")) << c.path;
    EXPECT_EQ(c.policy, header(response, "Content-Security-Policy")) << c.path;
    EXPECT_EQ("nosniff", header(response, "X-Content-Type-Options")) << c.path;
    EXPECT_EQ("no-store", header(response, "Cache-Control")) << c.path;
    EXPECT_EQ("(none)", header(response, "Content-Encoding")) << c.path;

    std::string head = ask("HEAD " + c.path + " HTTP/1.1\r\n" + host() + kClose + "\r\n");
    EXPECT_EQ("HTTP/1.1 200 OK", statusLine(head)) << c.path;
    EXPECT_EQ("", body(head)) << c.path;
    EXPECT_EQ(std::to_string(c.body.size()), header(head, "Content-Length")) << c.path;
    EXPECT_EQ(c.policy, header(head, "Content-Security-Policy")) << c.path;
  }
  // Asked for compression and a part, it still sends the whole page as it is.
  std::string plain = ask("GET / HTTP/1.1\r\n" + host() + "Accept-Encoding: gzip, br\r\n" +
                          "Range: bytes=0-3\r\n" + kClose + "\r\n");
  EXPECT_EQ("HTTP/1.1 200 OK", statusLine(plain));
  EXPECT_EQ("<!DOCTYPE html><title>t</title><p>the page</p>", body(plain));
}

// Every request is read one way: what could be read as a body, a second
// request or another site's page is refused and its connection closed.
// After each, a normal request on a new connection is served.
TEST_F(ServerFixture, RefusesWhatItDoesNotServeAndReadsEveryRequestOneWay) {
  start();
  const std::string port = std::to_string(this->port());
  const std::string own = "Host: 127.0.0.1:" + port + "\r\n";
  const std::string flood = [] {
    std::string fields;
    for (int i = 0; i < 20000; ++i) fields += "X-" + std::to_string(i) + ": v\r\n";
    return fields;
  }();
  const std::string smuggled = "GET /version HTTP/1.1\r\n" + own + "\r\n";
  struct Case {
    std::string request;  // the whole of what the client sends
    std::string status;
    bool closes;      // the server closes the connection after it
    bool ownHeaders;  // the response carries the policy and the headers
  } cases[] = {
      {"GET /../../etc/passwd HTTP/1.1\r\n" + own + "\r\n", "404 Not Found", false, true},
      {"GET /%2e%2e/%2e%2e/etc/passwd HTTP/1.1\r\n" + own + "\r\n", "404 Not Found", false, true},
      {"GET /tv/../version HTTP/1.1\r\n" + own + "\r\n", "404 Not Found", false, true},
      {"GET /tv/ HTTP/1.1\r\n" + own + "\r\n", "404 Not Found", false, true},
      {"GET /.callaway.journal HTTP/1.1\r\n" + own + "\r\n", "404 Not Found", false, true},
      {"GET http://x/ HTTP/1.1\r\n" + own + "\r\n", "404 Not Found", false, true},
      {"PUT /tv HTTP/1.1\r\n" + own + "Content-Length: 0\r\n\r\n", "405 Method Not Allowed", false,
       true},
      {"DELETE /version HTTP/1.1\r\n" + own + "\r\n", "405 Method Not Allowed", false, true},
      {"OPTIONS / HTTP/1.1\r\n" + own + "\r\n", "405 Method Not Allowed", false, true},
      {"BREW / HTTP/1.1\r\n" + own + "\r\n", "405 Method Not Allowed", false, true},
      // A body, which would otherwise be read as the next request.
      {"GET /version HTTP/1.1\r\n" + own + "Content-Length: " + std::to_string(smuggled.size()) +
           "\r\n\r\n" + smuggled,
       "400 Bad Request", true, true},
      {"POST / HTTP/1.1\r\n" + own + "Content-Length: 5\r\n\r\nhello", "400 Bad Request", true,
       true},
      {"GET / HTTP/1.1\r\n" + own + "Content-Length: 0\r\nContent-Length: 5\r\n\r\nhello",
       "400 Bad Request", true, true},
      {"GET / HTTP/1.1\r\n" + own + "Content-Length: 0\r\nContent-Length: 0\r\n\r\n",
       "400 Bad Request", true, true},
      {"GET / HTTP/1.1\r\n" + own + "Transfer-Encoding: chunked\r\n\r\n0\r\n\r\n",
       "400 Bad Request", true, true},
      {"GET / HTTP/1.1\r\n" + own +
           "Content-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n",
       "400 Bad Request", true, true},
      // No Host, two of them, or a Host of another site's.
      {"GET / HTTP/1.1\r\n\r\n", "400 Bad Request", true, true},
      {"GET / HTTP/1.1\r\n" + own + own + "\r\n", "400 Bad Request", true, true},
      {"GET / HTTP/1.1\r\nHost: attacker.example:" + port + "\r\n\r\n", "421 Misdirected Request",
       true, true},
      {"GET / HTTP/1.1\r\nHost: 127.0.0.1:1\r\n\r\n", "421 Misdirected Request", true, true},
      // Heads beyond the connection's memory: the library's own refusal.
      {"GET /" + std::string(9000, 'a') + " HTTP/1.1\r\n" + own + "\r\n", "414 URI Too Long", true,
       false},
      {"GET / HTTP/1.1\r\n" + own + "X-Long: " + std::string(9000, 'v') + "\r\n\r\n",
       "431 Request Header Fields Too Large", true, false},
      // A head of the size browsers send is read.
      {"GET /version HTTP/1.1\r\n" + own + "X-Long: " + std::string(3000, 'v') + "\r\n" + kClose +
           "\r\n",
       "200 OK", true, true},
      {"GET /" + std::string(100 * 1024, 'a') + " HTTP/1.1\r\n" + own + "\r\n", "414 URI Too Long",
       true, false},
      {"GET / HTTP/1.1\r\n" + own + flood + "\r\n", "431 Request Header Fields Too Large", true,
       false},
      // HTTP/1.0 needs no Host.
      {"GET /version HTTP/1.0\r\n\r\n", "200 OK", true, true},
      {"GET /version HTTP/1.1\r\nhost: LOCALHOST:" + port + "\r\n" + kClose + "\r\n", "200 OK",
       true, true},
  };
  for (const Case& c : cases) {
    std::string shown = c.request.substr(0, 60);
    Client client(this->port());
    ASSERT_TRUE(client.connected());
    client.send(c.request);
    std::string response = client.readResponse();
    EXPECT_EQ("HTTP/1.1 " + c.status, statusLine(response)) << shown;
    if (c.ownHeaders) {
      if (c.status != "200 OK") {
        EXPECT_EQ(c.status + "\n", body(response)) << shown;
      }
      EXPECT_EQ("nosniff", header(response, "X-Content-Type-Options")) << shown;
      EXPECT_EQ("no-store", header(response, "Cache-Control")) << shown;
      EXPECT_NE("(none)", header(response, "Content-Security-Policy")) << shown;
    }
    if (c.status.starts_with("405")) {
      EXPECT_EQ("GET, HEAD", header(response, "Allow")) << shown;
    }
    // One response only: nothing of a body is ever answered as a request.
    if (c.closes) {
      EXPECT_TRUE(client.closedByServer()) << shown;
    }
    EXPECT_EQ("HTTP/1.1 200 OK", get("/")) << "after " << shown;
  }
}

TEST_F(ServerFixture, KeepsAConnectionForManyRequestsAndClosesItAfterARefusal) {
  start();
  Client client(port());
  ASSERT_TRUE(client.connected());
  // Two requests sent at once are answered in turn on the same connection.
  client.send("GET /version HTTP/1.1\r\n" + host() + "\r\nHEAD /tv HTTP/1.1\r\n" + host() + "\r\n");
  EXPECT_EQ("0123456789abcdef", body(client.readResponse()));
  EXPECT_EQ("HTTP/1.1 200 OK", statusLine(client.readResponse(true)));
  client.send("GET / HTTP/1.1\r\n" + host() + "\r\n");
  EXPECT_EQ("HTTP/1.1 200 OK", statusLine(client.readResponse()));
  client.send("GET /nothing HTTP/1.1\r\n" + host() + "\r\n");
  EXPECT_EQ("HTTP/1.1 404 Not Found", statusLine(client.readResponse()));

  // A request with a body ends its connection.
  client.send("POST / HTTP/1.1\r\n" + host() + "Content-Length: 11\r\n\r\nGET / HTTP/");
  EXPECT_EQ("HTTP/1.1 400 Bad Request", statusLine(client.readResponse()));
  EXPECT_TRUE(client.closedByServer());
}

TEST_F(ServerFixture, IdleConnectionsHoldUpNoOneAndStopEndsThemAtOnce) {
  ServerLimits limits;
  // Longer than the test may take: only the stop can end these waits.
  limits.idle = std::chrono::seconds(600);
  limits.head = std::chrono::seconds(600);
  start(limits);
  std::vector<std::unique_ptr<Client>> idle;
  for (int i = 0; i < 500; ++i) {
    // 16 from each address, the most one address may hold.
    std::string source = "127.0.1." + std::to_string(1 + i / 16);
    idle.push_back(std::make_unique<Client>(port(), source.c_str()));
    ASSERT_TRUE(idle.back()->connected()) << i;
  }
  // A request begun and never finished holds its connection too.
  idle.front()->send("GET / HTTP/1.1\r\nHost:");
  EXPECT_EQ("HTTP/1.1 200 OK", get("/"));
  for (auto& client : idle) EXPECT_TRUE(client->quietFor(std::chrono::milliseconds(0)));

  server_->stop();
  ASSERT_EQ(std::future_status::ready, served_.wait_for(std::chrono::seconds(20)));
  for (auto& client : idle) EXPECT_TRUE(client->closedByServer());
  server_.reset();
}

TEST_F(ServerFixture, OneAddressHoldsAFewConnectionsAndNoMore) {
  ServerLimits limits;
  limits.maxPerAddress = 4;
  start(limits);
  std::vector<std::unique_ptr<Client>> held;
  for (int i = 0; i < 4; ++i) held.push_back(std::make_unique<Client>(port(), "127.0.2.1"));
  // Its first four are kept: each is served on request.
  for (auto& client : held) {
    client->send("GET /version HTTP/1.1\r\n" + host() + "\r\n");
    EXPECT_EQ("0123456789abcdef", body(client->readResponse()));
  }
  // The fifth is closed unanswered; another address is served beside them.
  Client fifth(port(), "127.0.2.1");
  fifth.send("GET / HTTP/1.1\r\n" + host() + "\r\n");
  EXPECT_TRUE(fifth.closedByServer());
  EXPECT_EQ("HTTP/1.1 200 OK", get("/", "127.0.2.2"));
  // One of the four gone, the address may open another.
  // The server sees the close in its own time: asked again until it has.
  held.pop_back();
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  std::string status = get("/", "127.0.2.1");
  while (status != "HTTP/1.1 200 OK" && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    status = get("/", "127.0.2.1");
  }
  EXPECT_EQ("HTTP/1.1 200 OK", status);
}

TEST_F(ServerFixture, AHeadTooSlowOrAConnectionIdleTooLongIsClosed) {
  ServerLimits limits;
  limits.idle = std::chrono::seconds(1);
  limits.head = std::chrono::milliseconds(1500);
  start(limits);
  // A byte every 100 ms keeps the connection from being idle, but the
  // whole head does not come in time.
  Client slow(port());
  std::string request =
      "GET / HTTP/1.1\r\n" + host() + "X-Pad: " + std::string(60, 'p') + "\r\n\r\n";
  auto began = std::chrono::steady_clock::now();
  bool refused = false;
  for (char byte : request) {
    if (!slow.send(std::string(1, byte)) || !slow.quietFor(std::chrono::milliseconds(100))) {
      refused = true;
      break;
    }
  }
  EXPECT_TRUE(refused);
  EXPECT_TRUE(slow.closedByServer());
  EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(5));

  // Served, then left idle, a connection is closed after the idle time.
  Client idle(port());
  idle.send("GET /version HTTP/1.1\r\n" + host() + "\r\n");
  EXPECT_EQ("0123456789abcdef", body(idle.readResponse()));
  EXPECT_TRUE(idle.closedByServer());
}

TEST_F(ServerFixture, AFullServerClosesTheConnectionIdleLongestForANewOne) {
  ServerLimits limits;
  limits.maxConnections = 3;
  limits.threads = 1;
  limits.idle = std::chrono::seconds(600);
  limits.head = std::chrono::seconds(600);
  start(limits);
  std::vector<std::unique_ptr<Client>> idle;
  for (const char* source : {"127.0.3.1", "127.0.3.2", "127.0.3.3"}) {
    idle.push_back(std::make_unique<Client>(port(), source));
    idle.back()->send("GET /version HTTP/1.1\r\n" + host() + "\r\n");
    EXPECT_EQ("0123456789abcdef", body(idle.back()->readResponse()));
  }
  // The newcomer is served; the first, idle longest, made room for it.
  EXPECT_EQ("HTTP/1.1 200 OK", get("/", "127.0.3.4"));
  EXPECT_TRUE(idle[0]->closedByServer());
  for (std::size_t i = 1; i < idle.size(); ++i) {
    idle[i]->send("GET /version HTTP/1.1\r\n" + host() + "\r\n");
    EXPECT_EQ("0123456789abcdef", body(idle[i]->readResponse())) << i;
  }
}

TEST(LeaderboardServerTest, APortInUseIsAnError) {
  auto pages = std::make_shared<LivePages>();
  LeaderboardServer first([pages] { return pages; });
  ASSERT_EQ(0, first.bind(ListenAddress{"127.0.0.1", 0}, {}));
  LeaderboardServer second([pages] { return pages; });
  EXPECT_EQ(EADDRINUSE, second.bind(ListenAddress{"127.0.0.1", first.port()}, {}));
  // Stopped before it serves, it does not serve.
  first.stop();
  EXPECT_TRUE(first.serve());
}

}  // namespace
