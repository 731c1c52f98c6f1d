// The program on the real machine: standard output as the screen, the
// terminal's line editor (or a pipe) as the keyboard, PRINTER.TXT as the
// printer, the disk and the system clock.
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "io/devices.h"
#include "platform/pipe_keyboard.h"
#include "platform/posix_file_system.h"
#include "platform/printer_file.h"
#include "platform/stdout_screen.h"
#include "platform/system_clock.h"
#include "platform/terminal.h"
#include "menu/run_program.h"
#include "program/program.h"

namespace {

constexpr const char* kHelp =
    "Usage: callaway\n"
    "Scores a one-day golf tournament by the Callaway handicap method.\n"
    "Runs at its main menu in the terminal; tournament files are kept in the\n"
    "current directory and printing goes to the file PRINTER.TXT there.\n"
    "  --help     show this text\n"
    "  --version  show the version\n";

// Answers --help and --version; any other argument is a usage error.
int answerArguments(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    std::fputs(kHelp, stdout);
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::fputs("callaway 1.0\n", stdout);
    return 0;
  }
  std::fputs("usage: callaway [--help | --version]\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) return answerArguments(argc, argv);
  // A screen that has gone away (a closed pipe) must not end the run.
  ::signal(SIGPIPE, SIG_IGN);

  StdoutScreen screen;
  PrinterFile printer;
  PosixFileSystem files;
  SystemClock clock;
  std::unique_ptr<Keyboard> keyboard;
  if (::isatty(STDIN_FILENO) == 1) {
    keyboard = std::make_unique<Terminal>();
  } else {
    keyboard = std::make_unique<PipeKeyboard>();
  }
  Program program(Devices{*keyboard, screen, printer, files, clock});
  return runProgram(program);
}
