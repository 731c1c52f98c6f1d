/*
 * Carries the bytes of one client socket through a single buffer, polling before each recv or
 * send. awaitRequest resets the meter and sets the head's deadline; read then hands out the bytes
 * between begin_ and end_ and calls fill when none are left. While a head is being read its bytes
 * pass through the meter, and once that refuses, read and write fail but send still delivers.
 * awaitRequest has to come before each request, or the last one's count and deadline still apply.
 */
#include "serve/connection_stream.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace {

// What close() reads and drops at most, and for how long.
constexpr std::size_t kDrainBytes = 256 * 1024;
constexpr std::chrono::milliseconds kDrainTime{1000};

// Leaves ip and port as they were when either lookup fails. The numeric flags keep getnameinfo
// from asking a name server and give atoi a port in digits.
void addressOf(int socket, bool peer, std::string& ip, int& port) {
  sockaddr_storage address{};
  socklen_t length = sizeof(address);
  sockaddr* raw = reinterpret_cast<sockaddr*>(&address);
  int got = peer ? ::getpeername(socket, raw, &length) : ::getsockname(socket, raw, &length);
  if (got != 0) return;
  char host[NI_MAXHOST];
  char service[NI_MAXSERV];
  if (::getnameinfo(raw, length, host, sizeof(host), service, sizeof(service),
                    NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
    ip = host;
    port = std::atoi(service);
  }
}

}  // namespace

ConnectionStream::ConnectionStream(int socket, int stopFd, const ConnectionTimeouts& timeouts)
    : socket_(socket), stopFd_(stopFd), timeouts_(timeouts) {}

ConnectionStream::~ConnectionStream() {
  if (socket_ >= 0) ::close(socket_);
}

bool ConnectionStream::waitFor(short events, Clock::time_point deadline) const {
  for (;;) {
    // Worked out again on each pass, so that a signal which interrupts poll does not lengthen the
    // wait.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() < 0) return false;
    pollfd waits[2] = {{socket_, events, 0}, {stopFd_, POLLIN, 0}};
    int ready = ::poll(waits, 2, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    // Looked at before the socket's own events, so that a pulled switch wins even when data is
    // ready.
    if (waits[1].revents != 0) return false;
    return true;
  }
}

bool ConnectionStream::fill() {
  Clock::time_point deadline = Clock::now() + timeouts_.read;
  // A slow head cannot gain time byte by byte: with the default 5 s and 10 s, a read begun 8 s
  // into the head waits 2 s at most.
  if (meter_.verdict() == HeadVerdict::kReading) deadline = std::min(deadline, headDeadline_);
  for (;;) {
    if (!waitFor(POLLIN, deadline)) return false;
    ssize_t got = ::recv(socket_, buffer_.data(), buffer_.size(), 0);
    if (got > 0) {
      begin_ = 0;
      end_ = static_cast<std::size_t>(got);
      return true;
    }
    if (got == 0) return false;
    if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) return false;
  }
}

bool ConnectionStream::awaitRequest() {
  if (socket_ < 0) return false;
  meter_.reset();
  if (begin_ == end_) {
    // The keep-alive time, not the read time, for the first byte.
    if (!waitFor(POLLIN, Clock::now() + timeouts_.keepAlive)) return false;
  }
  // Set after the wait, so that idle time between requests does not count against the head.
  headDeadline_ = Clock::now() + timeouts_.head;
  return begin_ < end_ || fill();
}

bool ConnectionStream::headRefused() const {
  return meter_.verdict() == HeadVerdict::kRequestLineTooLong ||
         meter_.verdict() == HeadVerdict::kHeaderTooLong;
}

ssize_t ConnectionStream::read(char* ptr, size_t size) {
  if (socket_ < 0 || headRefused()) return -1;
  if (begin_ == end_ && !fill()) return -1;
  std::size_t taken = 0;
  while (taken < size && begin_ < end_) {
    char byte = buffer_[begin_];
    if (meter_.verdict() == HeadVerdict::kReading) {
      meter_.add(byte);
      if (headRefused()) break;  // the byte beyond the bound is not given
    }
    ptr[taken++] = byte;
    ++begin_;
  }
  // Bytes taken before a refusal are still returned, and the next call fails; a refusal at the
  // first byte fails here.
  if (taken == 0) return -1;
  return static_cast<ssize_t>(taken);
}

bool ConnectionStream::is_readable() const {
  return begin_ < end_ || waitFor(POLLIN, Clock::now() + timeouts_.read);
}

bool ConnectionStream::is_writable() const {
  return socket_ >= 0 && waitFor(POLLOUT, Clock::now() + timeouts_.write);
}

ssize_t ConnectionStream::write(const char* ptr, size_t size) {
  // After a refusal the library answers what it took for a cut request;
  // the refusal is sent instead.
  if (socket_ < 0 || headRefused()) return -1;
  if (!waitFor(POLLOUT, Clock::now() + timeouts_.write)) return -1;
  for (;;) {
    ssize_t sent = ::send(socket_, ptr, size, MSG_NOSIGNAL);
    if (sent >= 0 || errno != EINTR) return sent;
  }
}

bool ConnectionStream::send(std::string_view bytes) {
  while (!bytes.empty()) {
    // Each pass gets the full write time again, so the limit falls on a stalled client, not on the
    // length of the text.
    if (socket_ < 0 || !waitFor(POLLOUT, Clock::now() + timeouts_.write)) return false;
    ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0) {
      if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

void ConnectionStream::close() {
  if (socket_ < 0) return;
  ::shutdown(socket_, SHUT_WR);
  Clock::time_point deadline = Clock::now() + kDrainTime;
  std::size_t dropped = 0;
  while (dropped < kDrainBytes && waitFor(POLLIN, deadline)) {
    ssize_t got = ::recv(socket_, buffer_.data(), buffer_.size(), 0);
    if (got <= 0 && !(got < 0 && errno == EINTR)) break;
    if (got > 0) dropped += static_cast<std::size_t>(got);
  }
  ::close(socket_);
  // Keeps the destructor or a second close() from closing a descriptor number that may by then
  // belong to another connection.
  socket_ = -1;
  begin_ = end_ = 0;
}

void ConnectionStream::get_remote_ip_and_port(std::string& ip, int& port) const {
  addressOf(socket_, true, ip, port);
}

void ConnectionStream::get_local_ip_and_port(std::string& ip, int& port) const {
  addressOf(socket_, false, ip, port);
}
