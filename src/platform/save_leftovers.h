// The temporary files of saves, named so that a later save can tell the
// leftovers of a killed save from a save still under way: the name holds
// the process id of the program writing it, and that program holds the
// file locked while it writes.
#ifndef CALLAWAY_PLATFORM_SAVE_LEFTOVERS_H_
#define CALLAWAY_PLATFORM_SAVE_LEFTOVERS_H_

#include <sys/types.h>

#include <string>
#include <string_view>

// The mkstemp pattern for a save's temporary file in `directory`:
// ".callaway-save-<process id>-XXXXXX" (hidden from the listings).
std::string temporaryPattern(const std::string& directory);

// Whether `name` has the form of temporaryPattern's names; the process id
// it holds goes to `pid`.
bool isSaveLeftoverName(std::string_view name, pid_t& pid);

// Removes from `directory` the temporary files of saves that were killed:
// names of temporaryPattern's form whose process no longer exists, plain
// files of this user that nobody holds locked. Anything else (another
// form of name, another user's file, a link, a directory, a file of a
// running program) is left alone. Errors are passed over: a leftover that
// cannot be removed stays for a later save.
void removeSaveLeftovers(const std::string& directory);

#endif  // CALLAWAY_PLATFORM_SAVE_LEFTOVERS_H_
