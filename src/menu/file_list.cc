/*
 * Shows the directory and ends in one wait on either path, so the menu cannot clear the screen
 * before it is read.
 */
#include "menu/file_list.h"

#include "input/input_values.h"
#include "input/notice.h"
#include "io/directory_listing.h"

void listFiles(Program& program) {
  program.screen.clearScreen();
  IoStatus status = listDirectory(program.screen, program.files);
  if (!status.isOk()) {
    showError(program.console(), status);
    return;
  }
  program.screen.endLine();
  inputText(program.console(), "READY TO CONTINUE? - PRESS RETURN ");
}
