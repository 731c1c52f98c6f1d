// The keyboard when standard input is not a terminal (a pipe or a file):
// each line of input is one typed line, echoed after its prompt so that the
// output reads as the screen the operator would have seen.
#ifndef CALLAWAY_PLATFORM_PIPE_KEYBOARD_H_
#define CALLAWAY_PLATFORM_PIPE_KEYBOARD_H_

#include <optional>
#include <string>

#include "input/line_splitter.h"
#include "io/devices.h"

class PipeKeyboard : public Keyboard {
 public:
  // `fd` is standard input unless a test gives another descriptor.
  explicit PipeKeyboard(int fd = 0) : fd_(fd) {}

  // The next line ("\n" ends it, a "\r" before it is dropped, characters
  // after the 255th are dropped), echoed through `echo`; nothing at the end
  // of input, which a read error counts as.
  std::optional<std::string> readLine(OutputDevice& echo) override;
  // Takes one byte of input; false at the end of input.
  bool readKey() override;
  // True while a whole line read earlier is still to be taken.
  bool lineWaiting() const override { return input_.hasLine(); }

 private:
  // Reads more input into the splitter; marks it ended at the end of input.
  void readMore();

  int fd_;
  LineSplitter input_;
};

#endif  // CALLAWAY_PLATFORM_PIPE_KEYBOARD_H_
