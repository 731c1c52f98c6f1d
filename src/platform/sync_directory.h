// Making a rename in a directory durable.
#ifndef CALLAWAY_PLATFORM_SYNC_DIRECTORY_H_
#define CALLAWAY_PLATFORM_SYNC_DIRECTORY_H_

#include <string>

// Syncs `directory` so that the renames made in it survive a crash.
// Returns 0, or the errno of a failed sync, which the caller reports as a
// failed write: the rename is done but may not survive a power cut. A file
// system that cannot sync a directory at all (EINVAL), and a directory that
// cannot be opened for reading, give 0: there is nothing more to do there.
int syncDirectory(const std::string& directory);

#endif  // CALLAWAY_PLATFORM_SYNC_DIRECTORY_H_
