/*
 * Writes buffers out completely by looping over write or writev. After a short write both
 * functions go on from the first byte not yet taken, and they poll a busy descriptor only when the
 * caller asks to wait.
 */
#include "platform/write_all.h"

#include <limits.h>
#include <poll.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <vector>

#include "platform/retry_interrupted.h"

int writeAll(int fd, std::string_view bytes, WhenBusy whenBusy) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n =
        retryInterrupted([&] { return ::write(fd, bytes.data() + done, bytes.size() - done); });
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && whenBusy == WhenBusy::kWait) {
      // The result of poll is not needed: after room, a timeout or an error the loop writes again,
      // and that write tells what happened.
      pollfd ready{fd, POLLOUT, 0};
      ::poll(&ready, 1, 1000);
    } else {
      return n < 0 ? errno : ENOSPC;
    }
  }
  return 0;
}

int writeAllPieces(int fd, std::span<const std::string_view> pieces, WhenBusy whenBusy) {
  std::vector<iovec> left;
  left.reserve(pieces.size());
  for (std::string_view piece : pieces) {
    // Empty pieces are left out: a writev of nothing else would return 0 and count as ENOSPC.
    if (!piece.empty()) left.push_back({const_cast<char*>(piece.data()), piece.size()});
  }
  std::size_t first = 0;
  while (first < left.size()) {
    // writev refuses more than IOV_MAX pieces in one call.
    int count = static_cast<int>(std::min<std::size_t>(left.size() - first, IOV_MAX));
    ssize_t n = retryInterrupted([&] { return ::writev(fd, left.data() + first, count); });
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && whenBusy == WhenBusy::kWait) {
      pollfd ready{fd, POLLOUT, 0};
      ::poll(&ready, 1, 1000);
      continue;
    }
    if (n <= 0) return n < 0 ? errno : ENOSPC;
    // Past the pieces written whole, into the one written in part.
    std::size_t done = static_cast<std::size_t>(n);
    while (first < left.size() && done >= left[first].iov_len) done -= left[first++].iov_len;
    // With pieces of 3 and 5 bytes and 4 written, first is now the second piece and done is 1, so
    // its last 4 bytes remain.
    if (done > 0) {
      left[first].iov_base = static_cast<char*>(left[first].iov_base) + done;
      left[first].iov_len -= done;
    }
  }
  return 0;
}
