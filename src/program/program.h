// The context every dialogue takes: the shared state and the devices, with
// the screen's and the printer's column-keeping output devices.
#ifndef CALLAWAY_PROGRAM_PROGRAM_H_
#define CALLAWAY_PROGRAM_PROGRAM_H_

#include "io/console.h"
#include "io/devices.h"
#include "io/output_device.h"
#include "model/saved_records.h"
#include "model/state.h"

struct Devices {
  Keyboard& keyboard;
  ScreenSink& screen;
  ByteSink& printer;
  FileSystem& files;
  Clock& clock;
};

class Program {
 public:
  explicit Program(const Devices& devices)
      : screen(DeviceKind::kScreen, devices.screen, &devices.screen),
        printer(DeviceKind::kPrinter, devices.printer),
        keyboard(devices.keyboard),
        files(devices.files),
        clock(devices.clock) {}
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  Console console() { return Console{screen, keyboard}; }

  State state;
  // The save's memo of each slot's record text (see SavedRecords).
  SavedRecords savedRecords;
  OutputDevice screen;
  OutputDevice printer;
  Keyboard& keyboard;
  FileSystem& files;
  Clock& clock;
};

#endif  // CALLAWAY_PROGRAM_PROGRAM_H_
