// The end of the program on an error that nobody handles.
#ifndef CALLAWAY_IO_FATAL_ERROR_H_
#define CALLAWAY_IO_FATAL_ERROR_H_

#include <string_view>

#include "io/console.h"

// Writes, on a new line, the error text and " in " and where it arose, an
// empty line and "Hit any key to return to system"; waits for one key, ends
// the line and ends the program (throws ProgramEnd{1}).
[[noreturn]] void fatalError(Console console, std::string_view errorText,
                             std::string_view where);

#endif  // CALLAWAY_IO_FATAL_ERROR_H_
