// The clients of bench/serve_benchmark.py in one small process: CLIENTS
// connections to the live leaderboard on 127.0.0.1:PORT, each polling as
// the page's script does ("/version" once a second, and its page again when
// the version changed; every fourth client "/tv", the others "/") for
// SECONDS seconds, 16 to a source address of 127.0.0.0/8 (the server's
// limit for one address). On event loops (epoll), so that the clients cost
// the machine little beside the server they measure.
//
// Usage: callaway_poll_clients PORT CLIENTS SECONDS [THREADS]
// Prints one line for the version polls, one for the pages and one for
// all: "KIND COUNT MEDIAN_MS P99_MS MAX_MS", then "failed N" (no answer)
// and "refused N" (an answer other than 200).
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <queue>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// One connection and its schedule. The object outlives single requests: the socket is kept between
// polls, and the position in Loop::clients_ is the tag that epoll hands back.
struct Client {
  int number = 0;
  std::string page;
  in_addr source{};
  int fd = -1;
  bool connecting = false;
  bool onPage = false;  // the request in flight is the page's
  std::string request;
  std::size_t sent = 0;
  std::string received;
  // Empty at first, so the first good version answer with a body leads to a page fetch.
  std::string shown;  // the version whose page was fetched last
  Clock::time_point due;
  Clock::time_point asked;
};

// Times are in milliseconds. Each thread fills its own Results, and main() merges them after the
// joins, so no lock is needed.
struct Results {
  std::vector<double> versions;
  std::vector<double> pages;
  long failed = 0;
  long refused = 0;
};

// Runs its clients on the calling thread. Add every client before run(): the epoll tags are
// indexes found by pointer arithmetic on clients_. Call run() once, as it moves the results out.
class Loop {
 public:
  Loop(int port, Clock::time_point until) : port_(port), until_(until) {
    epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
  }
  ~Loop() { ::close(epoll_); }

  void add(Client client) { clients_.push_back(std::move(client)); }

  Results run() {
    // The comparison is reversed because priority_queue puts the largest on top; this way the
    // earliest due client is there. A client's due may change only while its index is out of the
    // queue.
    auto later = [this](std::size_t a, std::size_t b) { return clients_[a].due > clients_[b].due; };
    std::priority_queue<std::size_t, std::vector<std::size_t>, decltype(later)> idle(later);
    for (std::size_t i = 0; i < clients_.size(); ++i) idle.push(i);
    std::vector<epoll_event> events(1024);
    for (;;) {
      Clock::time_point now = Clock::now();
      while (!idle.empty() && clients_[idle.top()].due <= now) {
        std::size_t i = idle.top();
        idle.pop();
        // A client due at or after the end is dropped and not queued again, which is how the queue
        // drains and the loop comes to its end.
        if (clients_[i].due >= until_) continue;
        if (!ask(clients_[i], "/version", false)) finish(clients_[i], false, idle, i);
      }
      bool busy = busy_ > 0;
      if (!busy && idle.empty()) break;
      int wait = 1000;
      if (!idle.empty()) {
        // The cast cuts to whole milliseconds, so a poll due in 0.4 ms gives a wait of 0 and the
        // loop turns until it is due, never sleeping past it. The clamp also covers a due time
        // that has passed since `now` was taken.
        auto next = std::chrono::duration_cast<std::chrono::milliseconds>(clients_[idle.top()].due -
                                                                          Clock::now())
                        .count();
        wait = static_cast<int>(std::clamp<long>(next, 0, 1000));
      }
      int ready = ::epoll_wait(epoll_, events.data(), static_cast<int>(events.size()), wait);
      for (int e = 0; e < ready; ++e) {
        std::size_t i = events[static_cast<std::size_t>(e)].data.u64;
        if (!step(clients_[i])) finish(clients_[i], false, idle, i);
        // step() returns true both for "wait for more" and for "answered"; done_ tells the two
        // apart.
        if (done_) {
          done_ = false;
          finish(clients_[i], true, idle, i);
        }
      }
    }
    for (Client& client : clients_) {
      if (client.fd >= 0) ::close(client.fd);
    }
    return std::move(results_);
  }

 private:
  // Sends a request for `path`, connecting first when needed.
  bool ask(Client& client, const char* path, bool page) {
    // A page request follows a version request within the same exchange, and one finish() ends
    // both, so only the version request counts.
    if (!page) ++busy_;  // until finish()
    if (client.fd < 0 && !connect(client)) return false;
    client.onPage = page;
    client.request = std::string("GET ") + path +
                     " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port_) + "\r\n\r\n";
    client.sent = 0;
    client.received.clear();
    client.asked = Clock::now();
    // During a connect, writability is the sign that it has ended. On an open connection it is
    // reported at once, and step() then sends the request.
    watch(client, client.connecting ? EPOLLOUT : EPOLLOUT | EPOLLIN);
    return true;
  }

  // Starts a connection without waiting for it. On false the descriptor may still be open in
  // client.fd; finish() closes it.
  bool connect(Client& client) {
    client.fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (client.fd < 0) return false;
    int yes = 1;
    ::setsockopt(client.fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof(yes));
    sockaddr_in from{};
    from.sin_family = AF_INET;
    // The port stays 0, so the kernel picks a free one on this source address.
    from.sin_addr = client.source;
    ::bind(client.fd, reinterpret_cast<sockaddr*>(&from), sizeof(from));
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<std::uint16_t>(port_));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int result = ::connect(client.fd, reinterpret_cast<sockaddr*>(&to), sizeof(to));
    if (result != 0 && errno != EINPROGRESS) return false;
    client.connecting = result != 0;
    epoll_event event{};
    event.events = EPOLLOUT;
    event.data.u64 = static_cast<std::uint64_t>(&client - clients_.data());
    return ::epoll_ctl(epoll_, EPOLL_CTL_ADD, client.fd, &event) == 0;
  }

  void watch(Client& client, std::uint32_t events) {
    epoll_event event{};
    event.events = events;
    event.data.u64 = static_cast<std::uint64_t>(&client - clients_.data());
    ::epoll_ctl(epoll_, EPOLL_CTL_MOD, client.fd, &event);
  }

  // Goes on with the request in flight; false on a failure.
  bool step(Client& client) {
    // The socket becomes writable whether the connect succeeded or failed; SO_ERROR says which.
    if (client.connecting) {
      int error = 0;
      socklen_t length = sizeof(error);
      ::getsockopt(client.fd, SOL_SOCKET, SO_ERROR, &error, &length);
      if (error != 0) return false;
      client.connecting = false;
    }
    while (client.sent < client.request.size()) {
      ssize_t n = ::send(client.fd, client.request.data() + client.sent,
                         client.request.size() - client.sent, MSG_NOSIGNAL);
      // The socket's buffer is full. EPOLLOUT is still watched, so the next event resumes from
      // client.sent.
      if (n < 0 && errno == EAGAIN) return true;
      if (n <= 0) return false;
      client.sent += static_cast<std::size_t>(n);
    }
    // epoll is level-triggered here: with EPOLLOUT left on, a writable socket would wake the loop
    // without pause.
    watch(client, EPOLLIN);
    char buffer[65536];
    for (;;) {
      ssize_t n = ::recv(client.fd, buffer, sizeof(buffer), 0);
      if (n < 0 && errno == EAGAIN) break;
      if (n <= 0) return false;
      client.received.append(buffer, static_cast<std::size_t>(n));
    }
    std::size_t end = client.received.find("\r\n\r\n");
    if (end == std::string::npos) return true;
    std::size_t field = client.received.find("Content-Length: ");
    if (field == std::string::npos || field > end) return false;
    // 16 is the length of "Content-Length: ".
    std::size_t length = std::strtoul(client.received.c_str() + field + 16, nullptr, 10);
    // The 4 is the blank line's CR LF CR LF: with end at 100 and a length of 5, the answer is
    // whole at 109 bytes.
    if (client.received.size() < end + 4 + length) return true;
    double took = std::chrono::duration<double, std::milli>(Clock::now() - client.asked).count();
    bool ok = client.received.compare(0, 12, "HTTP/1.1 200") == 0;
    // A refused answer is still timed below and does not count as failed.
    if (!ok) ++results_.refused;
    // When the field is absent, find() gives npos, which is not below end, so the connection is
    // kept.
    bool closing = client.received.find("Connection: close") < end;
    std::string body = client.received.substr(end + 4, length);
    if (client.onPage) {
      results_.pages.push_back(took);
    } else {
      results_.versions.push_back(took);
    }
    if (closing) {
      ::close(client.fd);
      client.fd = -1;
    }
    if (ok && !client.onPage && body != client.shown) {
      // Set before the page arrives: if that fetch fails, the page is not asked for again until
      // the version changes.
      client.shown = body;
      if (ask(client, client.page.c_str(), true)) return true;
      return false;
    }
    done_ = true;
    return true;
  }

  // Ends an exchange and queues the client's next poll. A template because the queue's type holds
  // the lambda local to run().
  template <typename Idle>
  void finish(Client& client, bool answered, Idle& idle, std::size_t i) {
    if (!answered) {
      ++results_.failed;
      if (client.fd >= 0) ::close(client.fd);
      client.fd = -1;
      client.connecting = false;
    }
    --busy_;
    // Counted from the old due time, not from now, so slow answers don't shift the schedule: a
    // poll due at 1.0 s and answered at 2.5 s is next due at 2.0 s, and goes out at once.
    client.due += std::chrono::seconds(1);
    idle.push(i);
  }

  int port_;
  Clock::time_point until_;
  int epoll_;
  std::vector<Client> clients_;
  Results results_;
  long busy_ = 0;
  bool done_ = false;
};

// Takes a copy, since it sorts the times.
void line(const char* kind, std::vector<double> times) {
  if (times.empty()) {
    std::printf("%s 0 0 0 0\n", kind);
    return;
  }
  std::sort(times.begin(), times.end());
  auto at = [&times](double share) {
    // Picks a measured value without averaging: of four times, the median is index 2, the third
    // smallest.
    return times[std::min(times.size() - 1, static_cast<std::size_t>(share * times.size()))];
  };
  std::printf("%s %zu %.3f %.3f %.3f\n", kind, times.size(), at(0.5), at(0.99), times.back());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: callaway_poll_clients PORT CLIENTS SECONDS [THREADS]\n");
    return 2;
  }
  int port = std::atoi(argv[1]);
  int clients = std::atoi(argv[2]);
  int seconds = std::atoi(argv[3]);
  int threads = argc > 4 ? std::atoi(argv[4]) : 2;
  Clock::time_point start = Clock::now();
  Clock::time_point until = start + std::chrono::seconds(seconds);
  // Sized before the threads start, so elements stay in place while each thread writes its own.
  std::vector<Results> results(static_cast<std::size_t>(threads));
  std::vector<std::thread> running;
  for (int t = 0; t < threads; ++t) {
    running.emplace_back([&, t] {
      Loop loop(port, until);
      // Deals the clients out in turn: with two threads, one takes 0, 2, 4 and the other 1, 3, 5.
      for (int n = t; n < clients; n += threads) {
        Client client;
        client.number = n;
        client.page = n % 4 == 0 ? "/tv" : "/";
        int group = n / 16;
        std::string source =
            "127.2." + std::to_string(group / 250) + "." + std::to_string(1 + group % 250);
        ::inet_pton(AF_INET, source.c_str(), &client.source);
        // Spread over the second, as pages opened at different moments are.
        client.due = start + std::chrono::milliseconds(n % 1000);
        loop.add(std::move(client));
      }
      results[static_cast<std::size_t>(t)] = loop.run();
    });
  }
  for (std::thread& thread : running) thread.join();
  Results all;
  for (Results& r : results) {
    all.versions.insert(all.versions.end(), r.versions.begin(), r.versions.end());
    all.pages.insert(all.pages.end(), r.pages.begin(), r.pages.end());
    all.failed += r.failed;
    all.refused += r.refused;
  }
  // The median and P99 of all requests can't be derived from those of the two kinds, so the times
  // themselves are joined.
  std::vector<double> every = all.versions;
  every.insert(every.end(), all.pages.begin(), all.pages.end());
  line("version", all.versions);
  line("page", all.pages);
  line("all", every);
  std::printf("failed %ld\nrefused %ld\n", all.failed, all.refused);
  return 0;
}
