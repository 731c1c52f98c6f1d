// One client connection as the HTTP library reads and writes it, with the
// bounds the library lacks: a request head longer than RequestHeadMeter
// allows is cut off before it is taken in, every wait has a time limit, and
// the stop switch ends every wait at once.
#ifndef CALLAWAY_SERVE_CONNECTION_STREAM_H_
#define CALLAWAY_SERVE_CONNECTION_STREAM_H_

#include <httplib.h>

#include <array>
#include <chrono>
#include <string>
#include <string_view>

#include "serve/request_head_meter.h"

struct ConnectionTimeouts {
  // For the first byte of the next request on an open connection.
  std::chrono::milliseconds keepAlive{5000};
  // For each further byte that a read waits for.
  std::chrono::milliseconds read{5000};
  // For the whole head of a request, from its first byte.
  std::chrono::milliseconds head{10000};
  // For the client to take each part of a response.
  std::chrono::milliseconds write{5000};
};

class ConnectionStream : public httplib::Stream {
 public:
  // Takes over `socket` (closed by close() or the destructor); `stopFd` is
  // a StopSwitch's descriptor.
  ConnectionStream(int socket, int stopFd, const ConnectionTimeouts& timeouts);
  ~ConnectionStream() override;
  ConnectionStream(const ConnectionStream&) = delete;
  ConnectionStream& operator=(const ConnectionStream&) = delete;

  // Waits up to the keep-alive time for the next request to begin and
  // starts its head's count and time limit. False when the client has gone,
  // the time is up or the switch was pulled.
  bool awaitRequest();

  // kRequestLineTooLong or kHeaderTooLong once the head of the current
  // request was cut off for its length: the library then saw the end of the
  // connection, and nothing it wrote afterwards was sent.
  HeadVerdict headVerdict() const { return meter_.verdict(); }
  bool headRefused() const;

  // Sends `bytes` whole, also after a refusal; false when the client does
  // not take them in time.
  bool send(std::string_view bytes);

  // Ends the connection as a careful server does: no more writes, then what
  // the client still sends is read and dropped for a moment, so that the
  // last response is not lost to a reset, then the socket is closed.
  void close();

  bool is_readable() const override;
  bool is_writable() const override;
  ssize_t read(char* ptr, size_t size) override;
  ssize_t write(const char* ptr, size_t size) override;
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string& ip, int& port) const override;
  int socket() const override { return socket_; }

 private:
  using Clock = std::chrono::steady_clock;
  // Waits until the socket has `events` or `deadline` passes; false on
  // time out, on the stop switch, or on an error.
  bool waitFor(short events, Clock::time_point deadline) const;
  // Reads more bytes into the empty buffer; false when none came.
  bool fill();

  int socket_;
  int stopFd_;
  ConnectionTimeouts timeouts_;
  RequestHeadMeter meter_;
  Clock::time_point headDeadline_;
  std::array<char, 4096> buffer_{};
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
};

#endif  // CALLAWAY_SERVE_CONNECTION_STREAM_H_
