// Test only: the built program (CALLAWAY_BINARY) as a process, in a
// temporary directory, with pipes for its standard input, output and error.
#ifndef CALLAWAY_E2E_PROGRAM_PROCESS_H_
#define CALLAWAY_E2E_PROGRAM_PROCESS_H_

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "testing/work_directory.h"

// Long enough for a sanitizer build on a busy machine, short enough that a
// program that hangs fails the test instead of the run.
inline constexpr auto kProgramTimeout = std::chrono::seconds(20);

// Waits up to `timeout` for the child; its status as waitpid gives it, or
// nullopt when it has not ended in time.
std::optional<int> waitForExit(pid_t pid,
                               std::chrono::steady_clock::duration timeout = kProgramTimeout);

// Whether `status`, as waitpid gives it, is a normal exit with `code`.
bool exitedWith(int status, int code);

// The program running on pipes. Input is typed as it goes, output is read
// as it comes; a program still running at the end is killed.
class PipedProgram {
 public:
  // `program` is the built program unless a test runs a copy of it.
  explicit PipedProgram(const std::string& directory,
                        const std::vector<std::string>& arguments = {},
                        const std::string& program = CALLAWAY_BINARY);
  ~PipedProgram();
  PipedProgram(const PipedProgram&) = delete;
  PipedProgram& operator=(const PipedProgram&) = delete;

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  // Writes to the program's standard input (small amounts: a pipe's worth).
  void type(std::string_view bytes);
  void closeInput();
  // Closes the test's end of standard output: the program's writes fail.
  void closeOutput();
  // Reads the output until standard output holds `text` after the first
  // `from` bytes; false on a timeout or at the end of the output.
  bool readUntilShown(std::string_view text, std::size_t from = 0);
  // Reads the output until `done` holds; false on a timeout or at the end
  // of the output.
  bool readUntil(const std::function<bool()>& done);
  // Closes the input, reads the output to its end and waits for the exit:
  // the status as waitpid gives it, -1 when the program did not end in time
  // (it is then killed).
  int finish();

  const std::string& out() const { return out_; }
  const std::string& err() const { return err_; }

 private:
  // Reads once what is there within `milliseconds`; false when both
  // outputs have ended.
  bool readSome(int milliseconds);

  pid_t pid_ = -1;
  int in_ = -1;
  int outFd_ = -1;
  int errFd_ = -1;
  std::string out_;
  std::string err_;
  std::optional<int> status_;
};

// How many times `part` stands in `text` (overlapping ones too).
std::size_t occurrences(const std::string& text, const std::string& part);

// The lines as the keyboard input of a pipe: each followed by "\n".
std::string typedLines(const std::vector<std::string>& lines);

// What the program left on disk: the bytes of a file ("" when there is
// none), and every name in a directory, hidden ones included.
std::string fileBytes(const std::string& name);
std::set<std::string> namesIn(const std::string& directory);

// A whole run: `input` typed at once, then the end of input.
struct PipedRun {
  int status = -1;  // as waitpid gives it; -1 when it did not end in time
  std::string out;
  std::string err;
};
PipedRun runPiped(const std::vector<std::string>& arguments, const std::string& input,
                  const std::string& directory, bool closeOutputAtOnce = false,
                  const std::string& program = CALLAWAY_BINARY);

#endif  // CALLAWAY_E2E_PROGRAM_PROCESS_H_
