// The words of the system for an error that no file rule covers: a
// listening socket's, a program that cannot be started.
#ifndef CALLAWAY_PLATFORM_SYSTEM_ERROR_H_
#define CALLAWAY_PLATFORM_SYSTEM_ERROR_H_

#include "io/io_status.h"

// The status of `errorNumber` as the C library words it ("Address already
// in use"); 0 is ok. File errors have their own texts (file_status.h).
IoStatus systemError(int errorNumber);

#endif  // CALLAWAY_PLATFORM_SYSTEM_ERROR_H_
