#include "cli/command_input.h"

#include <cerrno>

#include "io/output_device.h"
#include "platform/posix_file_system.h"
#include "platform/printer_file.h"
#include "storage/read_tournament_file.h"

namespace {

// Writes the lines until one cannot be written, whose error it leaves in
// `error`.
void writeOn(OutputDevice& device, const std::vector<std::string>& lines, IoStatus& error) {
  for (const std::string& line : lines) {
    device.write(line);
    device.endLine();
    error = device.takeError();
    if (!error.isOk()) return;
  }
}

}  // namespace

IoStatus ScreenLines::StreamSink::write(std::string_view bytes) {
  constexpr std::size_t kPiece = 64 * 1024;
  kept_.append(bytes);
  if (kept_.size() >= kPiece) push();
  return IoStatus::ok();
}

void ScreenLines::StreamSink::flush() {
  push();
  bool failed = out_.fail();
  out_.flush();
  if (!failed) noteRefusal();
}

void ScreenLines::StreamSink::push() {
  bool failed = out_.fail();
  out_.write(kept_.data(), static_cast<std::streamsize>(kept_.size()));
  kept_.clear();
  if (!failed) noteRefusal();
}

void ScreenLines::StreamSink::noteRefusal() {
  if (out_.fail() && refusal_ == 0) refusal_ = errno;
}

ScreenLines::~ScreenLines() {
  sink_.flush();
  // A piece refused in the middle of a check is followed by more of its
  // work, which may set errno for reasons of its own (the locale's files
  // not found): the refused write's error is the one to name.
  if (sink_.refusal() != 0) errno = sink_.refusal();
}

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
  ScreenLines screen(streams.out);
  for (const std::string& line : lines) screen.show(line);
  return kStatusDone;
}

int showAndPrintLines(const std::vector<std::string>& lines, CommandStreams& streams,
                      ByteSink& printer) {
  showLines(lines, streams);
  OutputDevice device(DeviceKind::kPrinter, printer);
  IoStatus error;
  writeOn(device, lines, error);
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
