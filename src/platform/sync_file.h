// Putting a file's bytes on the disk.
#ifndef CALLAWAY_PLATFORM_SYNC_FILE_H_
#define CALLAWAY_PLATFORM_SYNC_FILE_H_

// Has the data and the size of the open file `fd` on the disk (fdatasync,
// or fsync on a file system without it). Returns 0, or the error number
// (EIO, ENOSPC; EINVAL when neither is supported there).
int syncFileData(int fd);

#endif  // CALLAWAY_PLATFORM_SYNC_FILE_H_
