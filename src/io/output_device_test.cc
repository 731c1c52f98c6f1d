#include "io/output_device.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "testing/fake_devices.h"

namespace {

// Records the bytes of each write and how many bytes had arrived at each
// flush.
class RecordingSink : public ByteSink {
 public:
  IoStatus write(std::string_view bytes) override {
    bytes_.append(bytes);
    writes_.emplace_back(bytes);
    return IoStatus::ok();
  }
  void flush() override { flushedAt_.push_back(bytes_.size()); }
  const std::string& bytes() const { return bytes_; }
  const std::vector<std::string>& writes() const { return writes_; }
  const std::vector<std::size_t>& flushedAt() const { return flushedAt_; }

 private:
  std::string bytes_;
  std::vector<std::string> writes_;
  std::vector<std::size_t> flushedAt_;
};

std::string xs(int count) { return std::string(count, 'x'); }

TEST(OutputDeviceTest, LineBreaksOfEachDevice) {
  struct Case {
    const char* name;
    DeviceKind kind;
    int written;   // characters written on one line
    bool endLine;  // whether the line is ended afterwards
    std::string bytes;
    int column;
  } cases[] = {
      {"screen 79", DeviceKind::kScreen, 79, true, xs(79) + "\n", 1},
      // The break waits for the 81st character, so a line end right after
      // the 80th is written once.
      {"screen 80 open", DeviceKind::kScreen, 80, false, xs(80), 81},
      {"screen 80", DeviceKind::kScreen, 80, true, xs(80) + "\n", 1},
      {"screen 81", DeviceKind::kScreen, 81, false, xs(80) + "\nx", 2},
      {"screen 160", DeviceKind::kScreen, 160, true, xs(80) + "\n" + xs(80) + "\n", 1},
      {"printer 79", DeviceKind::kPrinter, 79, true, xs(79) + "\r\n", 1},
      // The printer ends its line at once after the 80th character; the
      // line end that follows leaves an empty printed line.
      {"printer 80 open", DeviceKind::kPrinter, 80, false, xs(80) + "\r\n", 1},
      {"printer 80", DeviceKind::kPrinter, 80, true, xs(80) + "\r\n\r\n", 1},
      {"printer 81", DeviceKind::kPrinter, 81, true, xs(80) + "\r\nx\r\n", 1},
      {"printer 160", DeviceKind::kPrinter, 160, true, xs(80) + "\r\n" + xs(80) + "\r\n\r\n", 1},
      {"file 300", DeviceKind::kFile, 300, true, xs(300) + "\r\n", 1},
      {"file 300 open", DeviceKind::kFile, 300, false, xs(300), 301},
  };
  for (const Case& c : cases) {
    RecordingSink sink;
    OutputDevice device(c.kind, sink);
    device.write(xs(c.written));
    if (c.endLine) device.endLine();
    device.flush();
    EXPECT_EQ(c.bytes, sink.bytes()) << c.name;
    EXPECT_EQ(c.column, device.column()) << c.name;
    // writeLine is the same as write and endLine.
    if (!c.endLine) continue;
    RecordingSink lineSink;
    OutputDevice lineDevice(c.kind, lineSink);
    lineDevice.writeLine(xs(c.written));
    lineDevice.flush();
    EXPECT_EQ(c.bytes, lineSink.bytes()) << c.name << " by writeLine";
    EXPECT_EQ(1, lineDevice.column()) << c.name << " by writeLine";
  }
}

TEST(OutputDeviceTest, BreaksCountCharactersNotBytes) {
  // Each letter is one column, whatever its bytes, and a break never falls
  // inside one; a byte that is no UTF-8 is one column too.
  auto repeated = [](std::string_view letter, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += letter;
    return text;
  };
  const std::string e = "\xc3\x89";       // two bytes
  const std::string ng = "\xe1\xbb\x84";  // three bytes
  struct Case {
    const char* name;
    DeviceKind kind;
    std::string written;
    std::string bytes;
    int column;
  } cases[] = {
      {"screen 80 letters", DeviceKind::kScreen, repeated(e, 80), repeated(e, 80), 81},
      {"screen 81 letters", DeviceKind::kScreen, repeated(e, 81), repeated(e, 80) + "\n" + e, 2},
      {"screen 79 and a three-byte letter", DeviceKind::kScreen, xs(79) + ng + ng,
       xs(79) + ng + "\n" + ng, 2},
      {"printer 80 letters", DeviceKind::kPrinter, repeated(e, 80), repeated(e, 80) + "\r\n", 1},
      {"printer 81 letters", DeviceKind::kPrinter, repeated(e, 81), repeated(e, 80) + "\r\n" + e,
       2},
      {"printer 8-bit bytes", DeviceKind::kPrinter, repeated("\xdc", 81),
       repeated("\xdc", 80) + "\r\n\xdc", 2},
      {"file", DeviceKind::kFile, repeated(e, 100), repeated(e, 100), 101},
  };
  for (const Case& c : cases) {
    RecordingSink sink;
    OutputDevice device(c.kind, sink);
    device.write(c.written);
    device.flush();
    EXPECT_EQ(c.bytes, sink.bytes()) << c.name;
    EXPECT_EQ(c.column, device.column()) << c.name;
  }
}

TEST(OutputDeviceTest, ColumnsLeft) {
  FakeScreen screenSink;
  OutputDevice screen(DeviceKind::kScreen, screenSink, &screenSink);
  EXPECT_EQ(80, screen.columnsLeft());
  screen.write(xs(79));
  EXPECT_EQ(1, screen.columnsLeft());
  screen.write("x");
  EXPECT_EQ(0, screen.columnsLeft());

  FakePrinter printerSink;
  OutputDevice file(DeviceKind::kFile, printerSink);
  file.write(xs(500));
  EXPECT_GT(file.columnsLeft(), 1000);
  EXPECT_EQ(0, file.width());
}

// One write and one flush for each printed line, at its line end: a line
// longer than 80 columns goes whole, with the break after its 80th
// character inside it; the break alone writes nothing.
TEST(OutputDeviceTest, PrinterIsFlushedAfterEveryPrintedLine) {
  RecordingSink sink;
  OutputDevice printer(DeviceKind::kPrinter, sink);
  printer.write("AB");
  EXPECT_TRUE(sink.writes().empty());
  printer.endLine();
  EXPECT_EQ(std::vector<std::string>{"AB\r\n"}, sink.writes());
  EXPECT_EQ(std::vector<std::size_t>{4}, sink.flushedAt());

  printer.write(xs(100));
  printer.write(xs(37));  // a listing entry of 137 columns
  EXPECT_EQ(1u, sink.writes().size());
  EXPECT_EQ(1u, sink.flushedAt().size());
  printer.endLine();
  printer.write(xs(80));
  printer.endLine();  // the empty printed line after a full one goes with it
  const std::vector<std::string> writes = {"AB\r\n", xs(80) + "\r\n" + xs(57) + "\r\n",
                                           xs(80) + "\r\n\r\n"};
  EXPECT_EQ(writes, sink.writes());
  EXPECT_EQ((std::vector<std::size_t>{4, 145, 229}), sink.flushedAt());
  EXPECT_EQ(writes[0] + writes[1] + writes[2], sink.bytes());
}

TEST(OutputDeviceTest, FirstWriteErrorIsKeptAndLaterWritesDropped) {
  FakePrinter sink;
  OutputDevice printer(DeviceKind::kPrinter, sink);
  printer.write("ONE");
  printer.endLine();
  sink.failWith(EIO);
  printer.write("TWO");
  printer.endLine();
  sink.failWith(0);
  printer.write("THREE");
  printer.endLine();
  EXPECT_EQ("ONE\r\n", sink.bytes());
  EXPECT_EQ("Device I/O error", printer.takeError().text());
  EXPECT_TRUE(printer.takeError().isOk());
  printer.write("FOUR");
  printer.endLine();
  EXPECT_EQ("ONE\r\nFOUR\r\n", sink.bytes());
}

TEST(OutputDeviceTest, ClearAndErase) {
  FakeScreen sink;
  OutputDevice screen(DeviceKind::kScreen, sink, &sink);
  screen.eraseLastCharacter();  // nothing to take back in column 1
  screen.write("ABC");
  screen.eraseLastCharacter();
  EXPECT_EQ(3, screen.column());
  screen.clearScreen();
  EXPECT_EQ(1, screen.column());
  screen.write("D");
  screen.flush();
  EXPECT_EQ("ABC\b \b\fD", sink.bytes());
}

}  // namespace
