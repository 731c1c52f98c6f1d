// Starting a helper program installed with this one (the live leaderboard's
// server) in this process's place: found from where the running program is,
// never on the PATH or from the environment.
#ifndef CALLAWAY_PLATFORM_HELPER_PROGRAM_H_
#define CALLAWAY_PLATFORM_HELPER_PROGRAM_H_

#include <string>
#include <string_view>
#include <vector>

// Where the helper program `name` of the running program `self` (an absolute
// path with no symbolic link in it, as /proc/self/exe gives) is looked for, in
// this order: beside `self` (a build's folder), then in `helperFolder` taken
// from the folder of `self` (an installed program: the install's helper
// folder as a path from its program folder, "../libexec/callaway", or an
// absolute path). The paths come back without "." or "..".
std::vector<std::string> helperProgramPaths(std::string_view self, std::string_view helperFolder,
                                            std::string_view name);

// Why a helper program could not be started: the error number of the last
// attempt and what was tried (one path, or "A or B" when none existed).
struct HelperFailure {
  int error = 0;
  std::string tried;
};

// Replaces this process with the first of helperProgramPaths(/proc/self/exe,
// the helper folder of this build's install, `name`) that exists, run with
// `arguments` after its name, the same standard streams, directory and
// environment. Returns only when that fails: when no such file exists, or
// the first that exists cannot be run (not executable, not a program).
HelperFailure execHelperProgram(std::string_view name, const std::vector<std::string>& arguments);

#endif  // CALLAWAY_PLATFORM_HELPER_PROGRAM_H_
