// The bounds on the head of one HTTP request (its request line and its
// header fields), checked byte by byte as the bytes arrive, so that a
// request too long is refused before the server holds it.
#ifndef CALLAWAY_SERVE_REQUEST_HEAD_METER_H_
#define CALLAWAY_SERVE_REQUEST_HEAD_METER_H_

#include <cstddef>

enum class HeadVerdict {
  kReading,             // the head goes on
  kComplete,            // the empty line that ends the head has come
  kRequestLineTooLong,  // refuse with 414
  kHeaderTooLong,       // refuse with 431
};

class RequestHeadMeter {
 public:
  // The request line with its line end, and the header fields with their
  // line ends and the empty line after them, may each hold this many bytes.
  static constexpr std::size_t kMaxRequestLine = 8192;
  static constexpr std::size_t kMaxHeader = 8192;

  // Counts one byte of the head and returns the verdict so far. A line ends
  // at "\n" (a "\r" before it is part of the line); the head ends at the
  // first empty line after the request line. Once the verdict is anything
  // but kReading it stays, and further bytes are not counted.
  HeadVerdict add(char byte);

  HeadVerdict verdict() const { return verdict_; }

  // Starts over for the head of the next request.
  void reset() { *this = RequestHeadMeter(); }

 private:
  HeadVerdict verdict_ = HeadVerdict::kReading;
  bool inRequestLine_ = true;
  std::size_t requestLineBytes_ = 0;
  std::size_t headerBytes_ = 0;
  std::size_t lineBytes_ = 0;  // of the current field line, "\r" included
  char previous_ = 0;
};

#endif  // CALLAWAY_SERVE_REQUEST_HEAD_METER_H_
