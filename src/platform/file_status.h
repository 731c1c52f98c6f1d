// The status of a failed file operation on the real disk.
#ifndef CALLAWAY_PLATFORM_FILE_STATUS_H_
#define CALLAWAY_PLATFORM_FILE_STATUS_H_

#include <string_view>

#include "io/file_errors.h"
#include "io/io_status.h"

// The error text for `errorNumber` met while doing `action` on the file
// `name` (statusFromErrno), after looking on the disk whether the directory
// part of `name` exists; 0 is ok.
IoStatus fileStatus(int errorNumber, FileAction action, std::string_view name);

#endif  // CALLAWAY_PLATFORM_FILE_STATUS_H_
