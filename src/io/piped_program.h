// Test only: the built program run as a process in a temporary directory,
// with pipes for its standard input, output and error.
#ifndef CALLAWAY_IO_PIPED_PROGRAM_H_
#define CALLAWAY_IO_PIPED_PROGRAM_H_

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// Long enough for a sanitizer build on a busy machine, short enough that a
// program that hangs fails the test instead of the run.
constexpr std::chrono::seconds kProgramTimeout{20};

// A fresh temporary directory, removed with everything in it at the end.
class WorkDirectory {
 public:
  WorkDirectory();
  ~WorkDirectory();
  WorkDirectory(const WorkDirectory&) = delete;
  WorkDirectory& operator=(const WorkDirectory&) = delete;

  // Empty when the directory could not be made.
  const std::string& path() const { return path_; }
  bool empty() const;

 private:
  std::string path_;
};

// Waits for the child; nullopt when it has not ended within kProgramTimeout.
std::optional<int> waitForExit(pid_t pid);

struct PipedRun {
  int status = -1;  // as waitpid gives it; -1 when it did not end in time
  std::string out;
  std::string err;
};

// Runs CALLAWAY_BINARY with `arguments` in `directory`: `input` is its whole
// standard input (then ended); standard output and error are collected until
// the program ends. With `closeOutputAtOnce` the reading end of standard
// output is closed before the program writes anything.
PipedRun runPiped(const std::vector<std::string>& arguments, const std::string& input,
                  const std::string& directory, bool closeOutputAtOnce = false);

// Whether a waitpid status is a normal exit with `code`.
bool exitedWith(int status, int code);

#endif  // CALLAWAY_IO_PIPED_PROGRAM_H_
