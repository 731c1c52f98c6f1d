/*
 * Runs a program as a child process with pipes on its input, output and errors, so a test can type
 * to it, read what it shows and learn how it ended. Constructing a PipedProgram forks the child;
 * type feeds it, and readSome gathers both outputs for the waiting loops above it. finish must
 * come last: it ends the input, drains the outputs and reaps the child, while the destructor kills
 * a child that was never finished. A descriptor of -1 means closed throughout. runPiped strings
 * these steps together for a single run.
 */
#include "e2e/program_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

void closeFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

}  // namespace

// Polls every 10 ms and gives the raw wait status. Nothing comes back on a timeout or when waitpid
// fails; after a timeout the child is still running, and the caller has to kill and reap it.
std::optional<int> waitForExit(pid_t pid, std::chrono::steady_clock::duration timeout) {
  auto deadline = Clock::now() + timeout;
  while (Clock::now() < deadline) {
    int status;
    pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) return status;
    if (done < 0) return std::nullopt;
    ::usleep(10000);
  }
  return std::nullopt;
}

// Takes the raw status, not the exit code: on Linux an exit with 2 arrives as 512. The -1 of a run
// that was killed for overrunning matches no code.
bool exitedWith(int status, int code) { return WIFEXITED(status) && WEXITSTATUS(status) == code; }

PipedProgram::PipedProgram(const std::string& directory, const std::vector<std::string>& arguments,
                           const std::string& program) {
  // A write to a program that has ended must fail, not end the test.
  ::signal(SIGPIPE, SIG_IGN);
  // Close-on-exec, so that a program started beside this one does not hold
  // this one's input open (dup2 clears the flag on 0, 1 and 2).
  int in[2], out[2], err[2];
  if (::pipe2(in, O_CLOEXEC) != 0) return;
  if (::pipe2(out, O_CLOEXEC) != 0) {
    ::close(in[0]);
    ::close(in[1]);
    return;
  }
  if (::pipe2(err, O_CLOEXEC) != 0) {
    for (int fd : {in[0], in[1], out[0], out[1]}) ::close(fd);
    return;
  }
  pid_ = ::fork();
  if (pid_ == 0) {
    ::dup2(in[0], 0);
    ::dup2(out[1], 1);
    ::dup2(err[1], 2);
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) ::close(fd);
    // Changed in the child only, so the test keeps its own directory. A relative program path is
    // therefore looked up from the new one.
    if (::chdir(directory.c_str()) != 0) ::_exit(126);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(in[0]);
  ::close(out[1]);
  ::close(err[1]);
  // The child's ends are closed in the parent by now; a write end left open here would keep the
  // outputs from ever reaching end of file.
  in_ = in[1];
  outFd_ = out[0];
  errFd_ = err[0];
  if (pid_ < 0) {
    closeFd(in_);
    closeFd(outFd_);
    closeFd(errFd_);
  }
}

PipedProgram::~PipedProgram() {
  // Once finish has set a status the child is reaped, and its process id may belong to another
  // process.
  if (pid_ > 0 && !status_) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  closeFd(in_);
  closeFd(outFd_);
  closeFd(errFd_);
}

void PipedProgram::type(std::string_view bytes) {
  while (in_ >= 0 && !bytes.empty()) {
    ssize_t n = ::write(in_, bytes.data(), bytes.size());
    if (n <= 0) return;  // the program has gone
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void PipedProgram::closeInput() { closeFd(in_); }

void PipedProgram::closeOutput() { closeFd(outFd_); }

// False means both outputs are closed. A timeout still returns true, so callers keep their own
// deadline.
bool PipedProgram::readSome(int milliseconds) {
  std::vector<pollfd> open;
  if (outFd_ >= 0) open.push_back({outFd_, POLLIN, 0});
  if (errFd_ >= 0) open.push_back({errFd_, POLLIN, 0});
  if (open.empty()) return false;
  if (::poll(open.data(), open.size(), milliseconds) <= 0) return true;
  for (const pollfd& p : open) {
    // A hang-up also sets revents, without POLLIN; the read below then returns 0 and the
    // descriptor is closed.
    if (p.revents == 0) continue;
    char buffer[4096];
    ssize_t n = ::read(p.fd, buffer, sizeof buffer);
    bool isOut = p.fd == outFd_;
    if (n > 0) {
      (isOut ? out_ : err_).append(buffer, static_cast<std::size_t>(n));
    } else {
      closeFd(isOut ? outFd_ : errFd_);
    }
  }
  return true;
}

bool PipedProgram::readUntilShown(std::string_view text, std::size_t from) {
  return readUntil(
      [&] { return out_.size() >= from && out_.find(text, from) != std::string::npos; });
}

bool PipedProgram::readUntil(const std::function<bool()>& done) {
  auto deadline = Clock::now() + kProgramTimeout;
  while (!done()) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0 || !readSome(static_cast<int>(left.count()))) return done();
  }
  return true;
}

int PipedProgram::finish() {
  closeInput();
  auto deadline = Clock::now() + kProgramTimeout;
  while (Clock::now() < deadline && readSome(100)) {
  }
  // A child still writing past the deadline now has its writes fail instead of blocking on a full
  // pipe.
  closeFd(outFd_);
  closeFd(errFd_);
  if (pid_ <= 0) return -1;
  status_ = waitForExit(pid_);
  if (!status_) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    status_ = -1;
  }
  return *status_;
}

std::string typedLines(const std::vector<std::string>& lines) {
  std::string input;
  for (const std::string& line : lines) input.append(line).push_back('\n');
  return input;
}

std::string fileBytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::set<std::string> namesIn(const std::string& directory) {
  std::set<std::string> found;
  for (const auto& entry : fs::directory_iterator(directory)) {
    found.insert(entry.path().filename().string());
  }
  return found;
}

PipedRun runPiped(const std::vector<std::string>& arguments, const std::string& input,
                  const std::string& directory, bool closeOutputAtOnce, const std::string& path) {
  PipedProgram program(directory, arguments, path);
  PipedRun run;
  if (!program.started()) return run;
  if (closeOutputAtOnce) program.closeOutput();
  program.type(input);
  run.status = program.finish();
  run.out = program.out();
  run.err = program.err();
  return run;
}

// Overlapping matches count: "AA" occurs twice in "AAA", since each search resumes one character
// after the last match.
std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}
