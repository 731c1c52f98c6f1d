// Writing a whole buffer to a file descriptor, as the real file system, the
// printer file and the standard output screen all need.
#ifndef CALLAWAY_PLATFORM_WRITE_ALL_H_
#define CALLAWAY_PLATFORM_WRITE_ALL_H_

#include <span>
#include <string_view>

// Whether a descriptor that would block (EAGAIN, left non-blocking by
// someone else) is waited for or counts as an error.
enum class WhenBusy { kFail, kWait };

// Writes all of `bytes` to `fd`, going on after short writes and
// interruptions (and, with WhenBusy::kWait, after waiting for a busy
// descriptor to drain). Returns 0, or the error number; a write that takes
// nothing without an error number counts as a full disk (ENOSPC).
int writeAll(int fd, std::string_view bytes, WhenBusy whenBusy = WhenBusy::kFail);

// Writes the bytes of `pieces` one after the other to `fd` with as few
// writev calls as the system allows, never joining them in memory; goes on
// and returns as writeAll does.
int writeAllPieces(int fd, std::span<const std::string_view> pieces,
                   WhenBusy whenBusy = WhenBusy::kFail);

#endif  // CALLAWAY_PLATFORM_WRITE_ALL_H_
