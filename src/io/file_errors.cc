/*
 * Maps errno values to the fixed texts by one switch that keeps no state. Codes that share a text
 * are grouped, and ENOENT alone also depends on what was attempted and whether the directory
 * exists.
 */
#include "io/file_errors.h"

#include <cerrno>

IoStatus statusFromErrno(int errorNumber, FileAction action, DirectoryOfName directory) {
  switch (errorNumber) {
    case 0:
      return IoStatus::ok();
    case ENOENT:
      // Tested before the directory, so a listing reads "File not found" even with kMissing.
      if (action == FileAction::kList) return IoStatus::error(kFileNotFound);
      if (directory == DirectoryOfName::kMissing) return IoStatus::error(kPathNotFound);
      return IoStatus::error(action == FileAction::kRead ? kFileNotFound : kPathNotFound);
    case ENOTDIR:
    case ELOOP:
      return IoStatus::error(kPathNotFound);
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
      return IoStatus::error(kBadFileName);
    case EMFILE:
    case ENFILE:
    case EMLINK:
      return IoStatus::error(kTooManyFiles);
    case EACCES:
    case EPERM:
    case EISDIR:
    case EEXIST:
    case EBUSY:
    case ETXTBSY:
      return IoStatus::error(kPathFileAccessError);
    case ENOSPC:
#ifdef EDQUOT
    // Not all systems define EDQUOT; a used-up quota counts as a full disk.
    case EDQUOT:
#endif
    case EFBIG:
      return IoStatus::error(kDiskFull);
    case EROFS:
      return IoStatus::error(kPermissionDenied);
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
      return IoStatus::error(kDiskNotReady);
    case EMEDIUMTYPE:
      return IoStatus::error(kDiskMediaError);
    case ETIMEDOUT:
      return IoStatus::error(kDeviceTimeout);
    // EIO ends here, as does any code not listed above.
    default:
      return IoStatus::error(kDeviceIoError);
  }
}
