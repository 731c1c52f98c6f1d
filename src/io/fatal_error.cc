/*
 * Holds a last message on the screen until a key arrives or the input ends, then unwinds by
 * exception.
 */
#include "io/fatal_error.h"

#include "io/program_end.h"

void fatalError(Console console, std::string_view errorText, std::string_view where) {
  OutputDevice& screen = console.screen;
  if (screen.column() != 1) screen.endLine();
  screen.write(errorText);
  screen.write(" in ");
  screen.write(where);
  screen.endLine();
  screen.endLine();
  screen.write("Hit any key to return to system");
  // The message must be out before readKey waits.
  screen.flush();
  console.keyboard.readKey();
  screen.endLine();
  screen.flush();
  throw ProgramEnd{1};
}
