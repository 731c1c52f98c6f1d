// The context every dialogue takes: the shared state and the devices, with
// the screen's and the printer's column-keeping output devices.
#ifndef CALLAWAY_PROGRAM_PROGRAM_H_
#define CALLAWAY_PROGRAM_PROGRAM_H_

#include <string>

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
  Journal& journal;
  Clock& clock;
};

// How the run's journal stands.
struct JournalState {
  enum class Mode {
    kNone,     // this run has no journal yet (or could not start one)
    kWriting,  // every entry of the run so far is in the journal
    kMissed,   // an entry could not be written: the next one brings the
               // journal up to date with the whole tournament
  };
  Mode mode = Mode::kNone;
};

class Program {
 public:
  explicit Program(const Devices& devices)
      : screen(DeviceKind::kScreen, devices.screen, &devices.screen),
        printer(DeviceKind::kPrinter, devices.printer),
        keyboard(devices.keyboard),
        files(devices.files),
        journal(devices.journal),
        clock(devices.clock) {}
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  Console console() { return Console{screen, keyboard}; }

  State state;
  // The last class label looked up (lookUpClassName): score entry's
  // confirmation and the listing show it, and a code outside 1 to 4 leaves
  // it as it was, from one dialogue to the next. Screen state, no part of
  // the tournament.
  std::string className;
  // The save's memo of each slot's record text (see SavedRecords).
  SavedRecords savedRecords;
  OutputDevice screen;
  OutputDevice printer;
  Keyboard& keyboard;
  FileSystem& files;
  Journal& journal;
  JournalState journalState;
  Clock& clock;
};

#endif  // CALLAWAY_PROGRAM_PROGRAM_H_
