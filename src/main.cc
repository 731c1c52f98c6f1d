// The program on the real machine: standard output as the screen, the
// terminal's line editor (or a pipe) as the keyboard, PRINTER.TXT as the
// printer, the disk and the system clock. With arguments, a companion
// command or --help and --version.
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

#include "cli/command_line.h"
#include "io/devices.h"
#include "menu/run_program.h"
#include "platform/directory_lock.h"
#include "platform/pipe_keyboard.h"
#include "platform/posix_file_system.h"
#include "platform/posix_journal.h"
#include "platform/printer_file.h"
#include "platform/stdout_screen.h"
#include "platform/system_clock.h"
#include "platform/terminal.h"
#include "program/program.h"

int main(int argc, char** argv) {
  if (argc > 1) return runCommandLine(argc, argv);
  // One program per directory: a second one would start, rotate and append
  // to the same journal. The companion commands only read, and run beside.
  DirectoryLock lock;
  if (lock.holder() != 0) {
    std::fprintf(stderr, "callaway: another callaway (process %ld) is running in this directory\n",
                 static_cast<long>(lock.holder()));
    return 2;
  }
  // A screen that has gone away (a closed pipe) must not end the run.
  ::signal(SIGPIPE, SIG_IGN);

  StdoutScreen screen;
  PrinterFile printer;
  PosixFileSystem files;
  PosixJournal journal;
  SystemClock clock;
  std::unique_ptr<Keyboard> keyboard;
  if (::isatty(STDIN_FILENO) == 1) {
    keyboard = std::make_unique<Terminal>();
  } else {
    keyboard = std::make_unique<PipeKeyboard>();
  }
  Program program(Devices{*keyboard, screen, printer, files, journal, clock});
  return startProgram(program);
}
