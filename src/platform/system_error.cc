#include "platform/system_error.h"

#include <cstring>
#include <string>

IoStatus systemError(int errorNumber) {
  if (errorNumber == 0) return IoStatus::ok();
  // The thread-safe form: the server asks from more than one thread.
  char text[256] = {};
  return IoStatus::error(std::string(::strerror_r(errorNumber, text, sizeof(text))));
}
