// The screen and the keyboard together: what a dialogue talks through.
#ifndef CALLAWAY_IO_CONSOLE_H_
#define CALLAWAY_IO_CONSOLE_H_

#include "io/devices.h"
#include "io/output_device.h"

struct Console {
  OutputDevice& screen;
  Keyboard& keyboard;
};

#endif  // CALLAWAY_IO_CONSOLE_H_
