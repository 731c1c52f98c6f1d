#include "cli/command_input.h"

#include "io/output_device.h"
#include "platform/posix_file_system.h"
#include "platform/printer_file.h"
#include "storage/read_tournament_file.h"

namespace {

class StreamSink : public ByteSink {
 public:
  explicit StreamSink(std::ostream& out) : out_(out) {}
  IoStatus write(std::string_view bytes) override {
    out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return IoStatus::ok();
  }
  void flush() override { out_.flush(); }

 private:
  std::ostream& out_;
};

void writeOn(OutputDevice& device, const std::vector<std::string>& lines, bool stopAtError,
             IoStatus& error) {
  for (const std::string& line : lines) {
    device.write(line);
    device.endLine();
    if (!stopAtError) continue;
    error = device.takeError();
    if (!error.isOk()) return;
  }
}

}  // namespace

std::optional<TournamentFile> readCommandTournament(FileSystem& files, const std::string& name,
                                                    std::ostream& err) {
  TournamentFile file;
  IoStatus status = readTournamentFile(files, name, file);
  if (!status.isOk()) {
    err << name << ": " << status.text() << "\n";
    return std::nullopt;
  }
  return file;
}

std::optional<TournamentFile> readCommandTournament(const std::string& name, std::ostream& err) {
  PosixFileSystem files;
  return readCommandTournament(files, name, err);
}

int showLines(const std::vector<std::string>& lines, CommandStreams& streams) {
  StreamSink sink(streams.out);
  OutputDevice screen(DeviceKind::kScreen, sink);
  IoStatus ignored;
  writeOn(screen, lines, false, ignored);
  return kStatusDone;
}

int showAndPrintLines(const std::vector<std::string>& lines, CommandStreams& streams,
                      ByteSink& printer) {
  showLines(lines, streams);
  OutputDevice device(DeviceKind::kPrinter, printer);
  IoStatus error;
  writeOn(device, lines, true, error);
  if (error.isOk()) {
    device.endJob();
    error = device.takeError();
  }
  if (!error.isOk()) {
    streams.err << PrinterFile::kFileName << ": " << error.text() << "\n";
    return kStatusTrouble;
  }
  return kStatusDone;
}

int writeLines(const std::vector<std::string>& lines, CommandStreams& streams, bool print) {
  if (!print) return showLines(lines, streams);
  PrinterFile printer;
  return showAndPrintLines(lines, streams, printer);
}
