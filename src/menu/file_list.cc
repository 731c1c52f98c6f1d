#include "menu/file_list.h"

#include "io/directory_listing.h"
#include "io/input_values.h"
#include "io/notice.h"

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
