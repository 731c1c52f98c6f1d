#include "serve/leaderboard_server.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <utility>

#include "platform/retry_interrupted.h"
#include "serve/response_headers.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kHtml = "text/html; charset=utf-8";
constexpr const char* kPlainText = "text/plain; charset=utf-8";
// How often the deadline for a request's head is looked at.
constexpr std::chrono::milliseconds kDeadlineLook{250};

void addHeaders(MHD_Response* response, const char* type, const std::string& policy) {
  MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, type);
  MHD_add_response_header(response, "Content-Security-Policy", policy.c_str());
  for (const auto& [name, value] : commonHeaders()) {
    MHD_add_response_header(response, name.c_str(), value.c_str());
  }
}

// A response of `bytes`, which `owner` keeps alive until the library has
// sent it on every connection it was queued on.
MHD_Response* pageResponse(const std::string& bytes, std::shared_ptr<const LivePages> owner,
                           const char* type, const std::string& policy) {
  auto* kept = new std::shared_ptr<const LivePages>(std::move(owner));
  MHD_Response* response = MHD_create_response_from_buffer_with_free_callback_cls(
      bytes.size(), const_cast<char*>(bytes.data()),
      [](void* cls) { delete static_cast<std::shared_ptr<const LivePages>*>(cls); }, kept);
  if (response == nullptr) {
    delete kept;
    return nullptr;
  }
  addHeaders(response, type, policy);
  return response;
}

// The short text of an error, with the headers of every response; one
// that ends its connection says so.
MHD_Response* errorResponse(int status, bool close) {
  std::string text = errorText(status);
  MHD_Response* response =
      MHD_create_response_from_buffer(text.size(), text.data(), MHD_RESPMEM_MUST_COPY);
  if (response == nullptr) return nullptr;
  addHeaders(response, kPlainText, std::string(kNothingAllowedPolicy));
  if (status == 405) MHD_add_response_header(response, MHD_HTTP_HEADER_ALLOW, "GET, HEAD");
  if (close) MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
  return response;
}

// What one request's head holds that decides whether it is read at all.
struct HeadFacts {
  int hosts = 0;
  const char* host = nullptr;
  int contentLengths = 0;
  bool bodyless = true;  // every Content-Length is "0"
  bool transferEncoding = false;
};

MHD_Result countField(void* cls, MHD_ValueKind, const char* key, size_t keySize, const char* value,
                      size_t valueSize) {
  auto* facts = static_cast<HeadFacts*>(cls);
  std::string_view name(key, keySize);
  auto is = [&name](std::string_view other) {
    return name.size() == other.size() &&
           ::strncasecmp(name.data(), other.data(), name.size()) == 0;
  };
  if (is("Host")) {
    ++facts->hosts;
    facts->host = value;
  } else if (is("Content-Length")) {
    ++facts->contentLengths;
    if (std::string_view(value, valueSize) != "0") facts->bodyless = false;
  } else if (is("Transfer-Encoding")) {
    facts->transferEncoding = true;
  }
  return MHD_YES;
}

// Queues the error `status`; the library's MHD_YES or MHD_NO.
int queueError(MHD_Connection* connection, int status, bool close) {
  MHD_Response* response = errorResponse(status, close);
  if (response == nullptr) return MHD_NO;
  int queued = MHD_queue_response(connection, static_cast<unsigned int>(status), response);
  MHD_destroy_response(response);
  return queued;
}

}  // namespace

// One open connection: its socket, and since when it waits for the head of
// its next request (while it is not in one).
struct LeaderboardServer::Tracked {
  int fd = -1;
  bool waiting = true;
  Clock::time_point since;
  std::list<Tracked>::iterator self;
  std::list<Tracked*>::iterator place;  // in waiting_, while waiting
};

struct LeaderboardServer::Served {
  std::shared_ptr<const LivePages> pages;
  MHD_Response* page = nullptr;
  MHD_Response* tv = nullptr;
  MHD_Response* version = nullptr;
  ~Served() {
    for (MHD_Response* response : {page, tv, version}) {
      // The library frees each one once its last connection has sent it.
      if (response != nullptr) MHD_destroy_response(response);
    }
  }
};

// The library's callbacks, which see the server's inner parts.
struct LeaderboardServer::Callbacks {
  static void connection(void* cls, MHD_Connection* connection, void** socketContext,
                         MHD_ConnectionNotificationCode code) {
    auto* server = static_cast<LeaderboardServer*>(cls);
    std::lock_guard<std::mutex> lock(server->mutex_);
    if (code == MHD_CONNECTION_NOTIFY_STARTED) {
      const MHD_ConnectionInfo* info =
          MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
      // Full: the connection that has waited longest for a request makes
      // room, so that a crowd of idle ones never keeps out a new client.
      if (server->open_.size() >= server->limits_.maxConnections && !server->waiting_.empty()) {
        server->forget(server->waiting_.front());
      }
      Tracked& tracked = server->open_.emplace_back();
      tracked.self = std::prev(server->open_.end());
      tracked.fd = info != nullptr ? info->connect_fd : -1;
      server->wait(tracked);
      *socketContext = &tracked;
    } else if (*socketContext != nullptr) {
      auto* tracked = static_cast<Tracked*>(*socketContext);
      if (tracked->waiting) server->waiting_.erase(tracked->place);
      server->open_.erase(tracked->self);
      *socketContext = nullptr;
    }
  }

  static void completed(void* cls, MHD_Connection* connection, void**, MHD_RequestTerminationCode) {
    auto* server = static_cast<LeaderboardServer*>(cls);
    Tracked* tracked = trackedOf(connection);
    std::lock_guard<std::mutex> lock(server->mutex_);
    if (tracked != nullptr && !tracked->waiting && tracked->fd >= 0) server->wait(*tracked);
  }

  static MHD_Result request(void* cls, MHD_Connection* connection, const char* url,
                            const char* method, const char* version, const char*,
                            size_t* uploadSize, void** requestContext) {
    auto* server = static_cast<LeaderboardServer*>(cls);
    if (*requestContext == tag(kAccepted) && *uploadSize == 0) {
      // The whole request is in: answered on the connection kept alive (a
      // response queued any earlier would close it).
      *requestContext = tag(kAnswered);
      return static_cast<MHD_Result>(server->answer(connection, url, method));
    }
    if (*requestContext != nullptr) {
      // Bytes after a refused head: dropped, and the connection is closed
      // after the refusal.
      *uploadSize = 0;
      return MHD_YES;
    }
    if (Tracked* tracked = trackedOf(connection)) {
      std::lock_guard<std::mutex> lock(server->mutex_);
      if (tracked->waiting) {
        server->waiting_.erase(tracked->place);
        tracked->waiting = false;
      }
    }
    int refused = server->refusal(connection, version);
    if (refused == 0) {
      *requestContext = tag(kAccepted);
      return MHD_YES;
    }
    *requestContext = tag(kRefused);
    return static_cast<MHD_Result>(queueError(connection, refused, true));
  }

  // What a request's context points to, past its head: tags, never written.
  static constexpr char kAccepted = 'a';
  static constexpr char kRefused = 'r';
  static constexpr char kAnswered = 'd';
  static void* tag(const char& which) { return const_cast<char*>(&which); }

  static Tracked* trackedOf(MHD_Connection* connection) {
    const MHD_ConnectionInfo* info =
        MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
    return info != nullptr ? static_cast<Tracked*>(info->socket_context) : nullptr;
  }
};

LeaderboardServer::LeaderboardServer(LivePagesSource pages, const ServerLimits& limits)
    : pages_(std::move(pages)), limits_(limits) {}

LeaderboardServer::~LeaderboardServer() {
  stop();
  if (listening_ >= 0) ::close(listening_);
}

int LeaderboardServer::bind(const ListenAddress& address, const std::vector<std::string>& hosts) {
  bool ipv6 = address.host.find(':') != std::string::npos;
  sockaddr_storage storage{};
  socklen_t length = 0;
  if (ipv6) {
    auto* in6 = reinterpret_cast<sockaddr_in6*>(&storage);
    in6->sin6_family = AF_INET6;
    in6->sin6_port = htons(static_cast<std::uint16_t>(address.port));
    if (::inet_pton(AF_INET6, address.host.c_str(), &in6->sin6_addr) != 1) return EADDRNOTAVAIL;
    length = sizeof(*in6);
  } else {
    auto* in4 = reinterpret_cast<sockaddr_in*>(&storage);
    in4->sin_family = AF_INET;
    in4->sin_port = htons(static_cast<std::uint16_t>(address.port));
    if (::inet_pton(AF_INET, address.host.c_str(), &in4->sin_addr) != 1) return EADDRNOTAVAIL;
    length = sizeof(*in4);
  }
  int fd = ::socket(storage.ss_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return errno;
  // SO_REUSEADDR only: with SO_REUSEPORT a second server could take the
  // same port unnoticed, and a port in use must be an error.
  int yes = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
  if (ipv6) ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &yes, sizeof(yes));
  // A room of phones connects at once.
  if (::bind(fd, reinterpret_cast<sockaddr*>(&storage), length) != 0 ||
      ::listen(fd, SOMAXCONN) != 0) {
    int error = errno;
    ::close(fd);
    return error;
  }
  length = sizeof(storage);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&storage), &length);
  port_ = ntohs(ipv6 ? reinterpret_cast<sockaddr_in6*>(&storage)->sin6_port
                     : reinterpret_cast<sockaddr_in*>(&storage)->sin_port);
  listening_ = fd;
  hosts_ = RequestHosts(hosts, port_);
  return 0;
}

bool LeaderboardServer::serve() {
  if (stop_.pulled()) return true;
  if (listening_ < 0) return false;
  unsigned int idleSeconds = static_cast<unsigned int>(limits_.idle.count());
  // A few more than the limit, so that a connection over it is taken in
  // and makes an idle one leave (see Callbacks::connection) instead of
  // waiting in the backlog.
  unsigned int connectionLimit = static_cast<unsigned int>(limits_.maxConnections + 16);
  MHD_Daemon* daemon = MHD_start_daemon(
      MHD_USE_EPOLL_INTERNAL_THREAD | MHD_USE_ITC, 0, nullptr, nullptr, &Callbacks::request, this,
      MHD_OPTION_THREAD_POOL_SIZE, static_cast<unsigned int>(limits_.threads),
      MHD_OPTION_LISTEN_SOCKET, listening_, MHD_OPTION_CONNECTION_LIMIT, connectionLimit,
      MHD_OPTION_PER_IP_CONNECTION_LIMIT, static_cast<unsigned int>(limits_.maxPerAddress),
      MHD_OPTION_CONNECTION_TIMEOUT, idleSeconds, MHD_OPTION_CONNECTION_MEMORY_LIMIT,
      limits_.connectionMemory, MHD_OPTION_NOTIFY_CONNECTION, &Callbacks::connection, this,
      MHD_OPTION_NOTIFY_COMPLETED, &Callbacks::completed, this, MHD_OPTION_STRICT_FOR_CLIENT, 0,
      MHD_OPTION_END);
  if (daemon == nullptr) return false;
  // The library closes the listening socket it was given when it stops.
  listening_ = -1;
  for (;;) {
    pollfd stop{stop_.fd(), POLLIN, 0};
    if (retryInterrupted(
            [&] { return ::poll(&stop, 1, static_cast<int>(kDeadlineLook.count())); }) > 0) {
      break;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    closeOverdue();
  }
  MHD_stop_daemon(daemon);
  std::lock_guard<std::mutex> lock(servedMutex_);
  served_.reset();
  return true;
}

void LeaderboardServer::stop() { stop_.pull(); }

void LeaderboardServer::wait(Tracked& tracked) {
  tracked.waiting = true;
  tracked.since = Clock::now();
  tracked.place = waiting_.insert(waiting_.end(), &tracked);
}

void LeaderboardServer::forget(Tracked* tracked) {
  // The library sees the end of the connection at its next look and closes
  // it; the descriptor stays its own until then.
  if (tracked->fd >= 0) ::shutdown(tracked->fd, SHUT_RDWR);
  waiting_.erase(tracked->place);
  tracked->waiting = false;
  tracked->fd = -1;
}

void LeaderboardServer::closeOverdue() {
  Clock::time_point now = Clock::now();
  while (!waiting_.empty() && now - waiting_.front()->since >= limits_.head) {
    forget(waiting_.front());
  }
}

int LeaderboardServer::refusal(MHD_Connection* connection, const char* version) const {
  HeadFacts facts;
  MHD_get_connection_values_n(connection, MHD_HEADER_KIND, &countField, &facts);
  // One reading of every request: a body, or a length that could be read
  // two ways, and the rest of the connection cannot be trusted.
  if (facts.transferEncoding || facts.contentLengths > 1 || !facts.bodyless) return 400;
  bool http11 = std::string_view(version) != MHD_HTTP_VERSION_1_0;
  if (facts.hosts > 1 || (http11 && facts.hosts == 0)) return 400;
  if (facts.hosts == 1 && !hosts_.allows(facts.host)) return 421;
  return 0;
}

int LeaderboardServer::answer(MHD_Connection* connection, const char* url, const char* method) {
  std::string_view verb(method);
  if (verb != MHD_HTTP_METHOD_GET && verb != MHD_HTTP_METHOD_HEAD) {
    return queueError(connection, 405, false);
  }
  std::string_view path(url);
  if (path != "/" && path != "/tv" && path != "/version") {
    return queueError(connection, 404, false);
  }
  std::shared_ptr<const LivePages> pages = pages_();
  if (pages == nullptr) return queueError(connection, 503, true);
  std::lock_guard<std::mutex> lock(servedMutex_);
  if (served_ == nullptr || served_->pages != pages) {
    auto served = std::make_shared<Served>();
    served->pages = pages;
    served->page = pageResponse(pages->page, pages, kHtml, pages->pagePolicy);
    served->tv = pageResponse(pages->tv, pages, kHtml, pages->tvPolicy);
    served->version =
        pageResponse(pages->version, pages, kPlainText, std::string(kNothingAllowedPolicy));
    if (served->page == nullptr || served->tv == nullptr || served->version == nullptr) {
      return MHD_NO;
    }
    served_ = std::move(served);
  }
  MHD_Response* response = path == "/"     ? served_->page
                           : path == "/tv" ? served_->tv
                                           : served_->version;
  return MHD_queue_response(connection, MHD_HTTP_OK, response);
}
