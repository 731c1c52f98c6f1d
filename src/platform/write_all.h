// Writing a whole buffer to a file descriptor, as the real file system and
// the printer file both need.
#ifndef CALLAWAY_PLATFORM_WRITE_ALL_H_
#define CALLAWAY_PLATFORM_WRITE_ALL_H_

#include <string_view>

// Writes all of `bytes` to `fd`, going on after short writes and
// interruptions. Returns 0, or the error number; a write that takes nothing
// without an error number counts as a full disk (ENOSPC).
int writeAll(int fd, std::string_view bytes);

#endif  // CALLAWAY_PLATFORM_WRITE_ALL_H_
