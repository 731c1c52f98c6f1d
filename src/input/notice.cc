/*
 * Holds the dialogue on a message until a line is entered.
 */
#include "input/notice.h"

#include "input/input_values.h"

void showNotice(Console console, std::string_view text) {
  OutputDevice& screen = console.screen;
  // At column 1 no line is open, so nothing needs ending.
  if (screen.column() != 1) screen.endLine();
  screen.write(text);
  screen.endLine();
  screen.endLine();
  inputText(console, "PRESS RETURN TO CONTINUE");
}

void showError(Console console, const IoStatus& status) { showNotice(console, status.text()); }
