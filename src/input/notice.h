// A message the operator must see before the dialogue goes back: the text
// on a line of its own, an empty line and "PRESS RETURN TO CONTINUE".
#ifndef CALLAWAY_INPUT_NOTICE_H_
#define CALLAWAY_INPUT_NOTICE_H_

#include <string_view>

#include "io/console.h"
#include "io/io_status.h"

// Writes `text` on a new line (the open line is ended first), then an empty
// line and the prompt "PRESS RETURN TO CONTINUE"; reads one line and
// ignores it. Throws ProgramEnd{0} at the end of input.
void showNotice(Console console, std::string_view text);

// showNotice with the error text of a failed file or printer operation.
void showError(Console console, const IoStatus& status);

#endif  // CALLAWAY_INPUT_NOTICE_H_
