// Test only: the built program as a process with pipes (see the header).
#include "io/piped_program.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Writes what the pipe (not blocking) takes of `input` from `sent` on;
// closes it and sets `fd` to -1 once all is written or the reader has gone.
void writeSome(int& fd, const std::string& input, std::size_t& sent) {
  ssize_t n = ::write(fd, input.data() + sent, input.size() - sent);
  if (n > 0) sent += static_cast<std::size_t>(n);
  // A full pipe is no failure: `sent` stays where it is and the next call goes on from there.
  bool full = n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
  if ((n < 0 && !full) || sent == input.size()) {
    ::close(fd);
    fd = -1;
  }
}

}  // namespace

WorkDirectory::WorkDirectory() {
  std::string pattern = (fs::temp_directory_path() / "callaway-run-XXXXXX").string();
  // mkdtemp() fills in the X's in place, so the pattern is the real path only once it has
  // succeeded.
  if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

WorkDirectory::~WorkDirectory() {
  if (!path_.empty()) fs::remove_all(path_);
}

bool WorkDirectory::empty() const { return fs::is_empty(path_); }

std::optional<int> waitForExit(pid_t pid) {
  auto deadline = Clock::now() + kProgramTimeout;
  while (Clock::now() < deadline) {
    int status;
    pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) return status;
    // There is no such child to wait for, so waiting until the deadline would gain nothing.
    if (done < 0) return std::nullopt;
    ::usleep(10000);
  }
  return std::nullopt;
}

PipedRun runPiped(const std::vector<std::string>& arguments, const std::string& input,
                  const std::string& directory, bool closeOutputAtOnce) {
  PipedRun run;
  int in[2], out[2], err[2];
  if (::pipe(in) != 0 || ::pipe(out) != 0 || ::pipe(err) != 0) return run;
  pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(in[0], 0);
    ::dup2(out[1], 1);
    ::dup2(err[1], 2);
    // The child's copy of in[1] must go too: while it is open, the program would hold its own
    // input open and never read an end of input.
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) ::close(fd);
    // The two exit codes tell a directory that could not be entered (126) from a program that
    // could not be started (127).
    if (::chdir(directory.c_str()) != 0) ::_exit(126);
    std::vector<char*> argv{const_cast<char*>(CALLAWAY_BINARY)};
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(CALLAWAY_BINARY, argv.data());
    ::_exit(127);
  }
  ::close(in[0]);
  ::close(out[1]);
  ::close(err[1]);
  if (closeOutputAtOnce) {
    ::close(out[0]);
    // With -1 the descriptor is left out of the polling below.
    out[0] = -1;
  }
  // The input is written as the pipe takes it while the output is read, so
  // that neither side waits for the other however long both are.
  ::signal(SIGPIPE, SIG_IGN);
  int keys = in[1];
  std::size_t sent = 0;
  // Nothing will be written, so the end of input is given at once.
  if (input.empty()) {
    ::close(keys);
    keys = -1;
  } else {
    ::fcntl(keys, F_SETFL, ::fcntl(keys, F_GETFL) | O_NONBLOCK);
  }
  auto deadline = Clock::now() + kProgramTimeout;
  std::vector<pollfd> open;
  if (out[0] >= 0) open.push_back({out[0], POLLIN, 0});
  open.push_back({err[0], POLLIN, 0});
  while ((!open.empty() || keys >= 0) && Clock::now() < deadline) {
    std::vector<pollfd> watched = open;
    if (keys >= 0) watched.push_back({keys, POLLOUT, 0});
    // The wait is at most 100 ms, so a silent program cannot keep the loop from seeing its
    // deadline.
    if (::poll(watched.data(), watched.size(), 100) <= 0) continue;
    // The input's entry was added last, so back() is it. Events other than POLLOUT count too: when
    // the reader has gone, the write fails, as SIGPIPE is ignored, and writeSome() closes the
    // pipe.
    if (keys >= 0 && watched.back().revents != 0) writeSome(keys, input, sent);
    std::vector<pollfd> still;
    // The first entries of `watched` are those of `open` in the same order, so one index serves
    // both.
    for (std::size_t i = 0; i < open.size(); ++i) {
      if (watched[i].revents == 0) {
        still.push_back(open[i]);
        continue;
      }
      char buffer[4096];
      // A closed writing end also sets revents; the read then gives 0 and the pipe is closed and
      // not kept in `still`.
      ssize_t n = ::read(open[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        (open[i].fd == out[0] ? run.out : run.err).append(buffer, static_cast<std::size_t>(n));
        still.push_back(open[i]);
      } else {
        ::close(open[i].fd);
      }
    }
    open = still;
  }
  // Descriptors are left here only when the deadline ended the loop.
  if (keys >= 0) ::close(keys);
  for (const pollfd& p : open) ::close(p.fd);
  // This wait has a time limit of its own, so a hanging program can take twice kProgramTimeout
  // before it is killed.
  std::optional<int> status = waitForExit(pid);
  if (status) {
    run.status = *status;
  } else {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
  }
  return run;
}

bool exitedWith(int status, int code) { return WIFEXITED(status) && WEXITSTATUS(status) == code; }
