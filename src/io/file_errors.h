// The fixed error texts that file, disk and printer failures are reported
// with, and the one translation of the system's error codes into them.
#ifndef CALLAWAY_IO_FILE_ERRORS_H_
#define CALLAWAY_IO_FILE_ERRORS_H_

#include <string_view>

#include "io/io_status.h"

inline constexpr std::string_view kFileNotFound = "File not found";
inline constexpr std::string_view kPathNotFound = "Path not found";
inline constexpr std::string_view kBadFileNameOrNumber = "Bad file name or number";
inline constexpr std::string_view kBadFileName = "Bad file name";
inline constexpr std::string_view kTooManyFiles = "Too many files";
inline constexpr std::string_view kPathFileAccessError = "Path/File access error";
inline constexpr std::string_view kDiskFull = "Disk full";
inline constexpr std::string_view kPermissionDenied = "Permission denied";
inline constexpr std::string_view kDiskNotReady = "Disk not ready";
inline constexpr std::string_view kDiskMediaError = "Disk-media error";
inline constexpr std::string_view kDeviceFault = "Device fault";
inline constexpr std::string_view kInputPastEndOfFile = "Input past end of file";
inline constexpr std::string_view kDeviceTimeout = "Device timeout";
inline constexpr std::string_view kOutOfPaper = "Out of paper";
inline constexpr std::string_view kDeviceIoError = "Device I/O error";
// Not a file's fault: the memory ran out while an operation was under way.
inline constexpr std::string_view kOutOfMemory = "Out of memory";

// What the operation was doing when the system said `errorNumber`; a
// missing file reads "File not found" only where a file was to be read.
enum class FileAction { kRead, kWrite, kList };

// Whether the directory part of the file's name exists (a name without one
// is in the current directory, which does).
enum class DirectoryOfName { kExists, kMissing };

// Translates an errno value into the error text for `action`; 0 is ok.
// ENOENT becomes "Path not found" when the file's directory is missing.
// Pure: the caller that can look at the disk says whether the directory is
// there (platform/file_status.h does).
IoStatus statusFromErrno(int errorNumber, FileAction action,
                         DirectoryOfName directory = DirectoryOfName::kExists);

#endif  // CALLAWAY_IO_FILE_ERRORS_H_
