// One print job (a listing, a report) on the printer. Its lines go to the
// printer as they are printed; the job ends at end() or when the PrintJob
// goes, on every way out, so that the printer's file is opened once a job.
#ifndef CALLAWAY_IO_PRINT_JOB_H_
#define CALLAWAY_IO_PRINT_JOB_H_

#include "io/output_device.h"

class PrintJob {
 public:
  // `printer` must outlive the job. Printing nothing is an empty job.
  explicit PrintJob(OutputDevice& printer) : printer_(printer) {}
  ~PrintJob() { end(); }
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  // Ends the job before the PrintJob goes (before waiting for the operator,
  // say); later calls do nothing.
  void end() {
    if (ended_) return;
    ended_ = true;
    printer_.endJob();
  }

 private:
  OutputDevice& printer_;
  bool ended_ = false;
};

#endif  // CALLAWAY_IO_PRINT_JOB_H_
