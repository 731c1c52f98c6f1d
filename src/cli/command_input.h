// What the companion commands share around their rules: loading the
// tournament file named on the command line, and writing their lines on
// standard output and, when asked, on the printer.
#ifndef CALLAWAY_CLI_COMMAND_INPUT_H_
#define CALLAWAY_CLI_COMMAND_INPUT_H_

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command.h"
#include "io/devices.h"
#include "io/output_device.h"
#include "storage/tournament_file.h"

// Exit statuses of the companion commands.
inline constexpr int kStatusDone = 0;
inline constexpr int kStatusFound = 1;
inline constexpr int kStatusTrouble = 2;

// Reads the tournament file `name` (relative to the current directory) as
// retrieve reads it. A file that cannot be read gives nothing, and writes
// "NAME: " and the error text ("File not found", "Input past end of
// file", ...) as one line on `err`.
std::optional<TournamentFile> readCommandTournament(const std::string& name, std::ostream& err);
// The same through `files`.
std::optional<TournamentFile> readCommandTournament(FileSystem& files, const std::string& name,
                                                    std::ostream& err);

// The screen on a stream, a line at a time, as showLines shows them: for
// lines shown as they are made. Everything shown is on the stream once it
// is destroyed; when the stream refused a write, errno is then that
// write's error, whatever ran between (the command line names a standard
// output that failed by it).
class ScreenLines {
 public:
  explicit ScreenLines(std::ostream& out) : sink_(out), screen_(DeviceKind::kScreen, sink_) {}
  ScreenLines(const ScreenLines&) = delete;
  ScreenLines& operator=(const ScreenLines&) = delete;
  ~ScreenLines();
  void show(std::string_view line) {
    screen_.write(line);
    screen_.endLine();
  }

 private:
  // The screen's bytes, written on the stream in pieces of 64 KiB: a check
  // of a large file shows lines by the hundred thousand, and the stream's
  // write for each cost more than the line.
  class StreamSink : public ByteSink {
   public:
    explicit StreamSink(std::ostream& out) : out_(out) {}
    IoStatus write(std::string_view bytes) override;
    void flush() override;
    // The errno of the first write the stream refused; 0 while none was.
    int refusal() const { return refusal_; }

   private:
    void push();
    void noteRefusal();

    std::ostream& out_;
    std::string kept_;
    int refusal_ = 0;
  };

  StreamSink sink_;
  OutputDevice screen_;
};

// Writes `lines` on streams.out as the screen shows them ("\n" line ends,
// a line end before an 81st character) and gives kStatusDone.
int showLines(const std::vector<std::string>& lines, CommandStreams& streams);

// Shows `lines` as showLines does and then appends them to `printer` as a
// line printer takes them (CR LF line ends, a line end after the 80th
// character, one write per line). A printer error stops the printing with
// "PRINTER.TXT: " and its text on streams.err and gives kStatusTrouble;
// the lines printed before it stay printed.
int showAndPrintLines(const std::vector<std::string>& lines, CommandStreams& streams,
                      ByteSink& printer);

// showLines, or showAndPrintLines on PRINTER.TXT in the current directory
// when `print`.
int writeLines(const std::vector<std::string>& lines, CommandStreams& streams, bool print);

#endif  // CALLAWAY_CLI_COMMAND_INPUT_H_
