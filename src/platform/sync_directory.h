// Making a rename in a directory durable.
#ifndef CALLAWAY_PLATFORM_SYNC_DIRECTORY_H_
#define CALLAWAY_PLATFORM_SYNC_DIRECTORY_H_

#include <string>

// Syncs `directory` so that the renames made in it survive a crash. Reports
// nothing: a file system that cannot sync a directory has still renamed
// the files, and a directory that cannot be opened is left as it is.
void syncDirectory(const std::string& directory);

#endif  // CALLAWAY_PLATFORM_SYNC_DIRECTORY_H_
