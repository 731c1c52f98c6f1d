// The one way the program's run ends: choice 10 and the end of keyboard
// input throw ProgramEnd, and only runProgram catches it.
#ifndef CALLAWAY_IO_PROGRAM_END_H_
#define CALLAWAY_IO_PROGRAM_END_H_

struct ProgramEnd {
  int status = 0;  // the exit status of the process
};

#endif  // CALLAWAY_IO_PROGRAM_END_H_
