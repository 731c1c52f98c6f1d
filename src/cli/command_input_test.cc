#include "cli/command_input.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sstream>
#include <string>
#include <vector>

#include "testing/fake_devices.h"
#include "testing/tournament_fixture.h"

namespace {

TEST(CommandInputTest, AFileThatCannotBeReadIsNamedWithItsErrorText) {
  struct Case {
    std::string name;
    std::string bytes;  // put in the files unless empty
    std::string err;
  } cases[] = {
      {"DAY1", "", "DAY1: File not found\n"},
      {"", "", ": Bad file name or number\n"},
      {"CUT", "SPRING OPEN, 10 ,RIVERSIDE, 72 , 4 , 4 ", "CUT: Input past end of file\n"},
      {"HALF", springOpenFile().substr(0, 300), "HALF: Input past end of file\n"},
  };
  for (const Case& c : cases) {
    FakeFileSystem files;
    if (!c.bytes.empty()) files.files[c.name] = c.bytes;
    std::ostringstream err;
    EXPECT_FALSE(readCommandTournament(files, c.name, err).has_value()) << c.name;
    EXPECT_EQ(c.err, err.str()) << c.name;
  }
  FakeFileSystem files;
  files.files["DAY1"] = springOpenFile();
  files.failNextRead(EACCES);
  std::ostringstream err;
  EXPECT_FALSE(readCommandTournament(files, "DAY1", err).has_value());
  EXPECT_EQ("DAY1: Path/File access error\n", err.str());
}

TEST(CommandInputTest, AFileIsReadAsRetrieveReadsIt) {
  FakeFileSystem files;
  files.files["DAY1"] = springOpenFile();
  std::ostringstream err;
  std::optional<TournamentFile> file = readCommandTournament(files, "DAY1", err);
  ASSERT_TRUE(file.has_value());
  EXPECT_EQ("", err.str());
  EXPECT_EQ("SPRING OPEN", file->tournamentTitle);
  ASSERT_EQ(4u, file->records.size());
  EXPECT_EQ("CARL DIX", file->records[2].playerName);
  EXPECT_EQ(4, file->records[2].playerNumber);
  EXPECT_TRUE(file->closingRecordMet);
}

// A printer that takes `good` lines and then fails as a full disk does.
class FailingPrinter : public ByteSink {
 public:
  explicit FailingPrinter(int good) : good_(good) {}
  IoStatus write(std::string_view bytes) override {
    if (good_-- <= 0) return IoStatus::error("Disk full");
    bytes_.append(bytes);
    return IoStatus::ok();
  }
  std::string bytes_;

 private:
  int good_;
};

TEST(CommandInputTest, LinesGoToTheScreenAndToThePrinterWithTheirOwnLineEnds) {
  std::string wide(85, 'X');
  std::vector<std::string> lines = {"FIRST", "", wide, std::string(80, 'Y')};
  std::ostringstream out;
  std::ostringstream err;
  CommandStreams streams{out, err};
  FailingPrinter printer(100);
  EXPECT_EQ(kStatusDone, showAndPrintLines(lines, streams, printer));
  std::string x80(80, 'X');
  EXPECT_EQ("FIRST\n\n" + x80 + "\nXXXXX\n" + std::string(80, 'Y') + "\n", out.str());
  EXPECT_EQ("FIRST\r\n\r\n" + x80 + "\r\nXXXXX\r\n" + std::string(80, 'Y') + "\r\n\r\n",
            printer.bytes_);
  EXPECT_EQ("", err.str());
}

// More than the screen keeps before it writes on the stream: every line
// arrives whole and in order, a wide one broken as the screen breaks it.
TEST(CommandInputTest, ManyLinesArriveWholeAndInOrder) {
  std::vector<std::string> lines;
  std::string expected;
  for (int n = 0; n < 3000; ++n) {
    std::string line = std::to_string(n) + std::string(n % 90, '.');
    lines.push_back(line);
    expected += line.size() > 80 ? line.substr(0, 80) + "\n" + line.substr(80) + "\n" : line + "\n";
  }
  std::ostringstream out;
  std::ostringstream err;
  CommandStreams streams{out, err};
  EXPECT_EQ(kStatusDone, showLines(lines, streams));
  EXPECT_EQ(expected, out.str());
  EXPECT_EQ("", err.str());
}

// A standard output on a full disk: every write refused with ENOSPC.
class FullDiskBuffer : public std::streambuf {
 protected:
  int overflow(int) override { return refuse(); }
  std::streamsize xsputn(const char*, std::streamsize) override { return refuse(); }

 private:
  int refuse() {
    errno = ENOSPC;
    return 0;
  }
};

// Lines shown as they are made (check) go on being made after the stream
// refused a piece, by work that may set errno itself; once the screen is
// gone errno is the refused write's, which the command line names.
TEST(CommandInputTest, AStreamThatRefusedLeavesItsErrorWhateverCameAfter) {
  FullDiskBuffer full;
  std::ostream out(&full);
  {
    ScreenLines screen(out);
    for (int n = 0; n < 3000; ++n)
      screen.show("PLAYER " + std::to_string(n) + std::string(40, '.'));
    ASSERT_TRUE(out.fail());
    errno = ENOENT;  // a locale's file looked for by the work after
    screen.show("THE LAST LINE");
    errno = ENOENT;
  }
  EXPECT_EQ(ENOSPC, errno);
}

TEST(CommandInputTest, APrinterErrorStopsThePrintingAndKeepsWhatWasPrinted) {
  std::ostringstream out;
  std::ostringstream err;
  CommandStreams streams{out, err};
  FailingPrinter printer(2);
  EXPECT_EQ(kStatusTrouble, showAndPrintLines({"ONE", "TWO", "THREE", "FOUR"}, streams, printer));
  EXPECT_EQ("ONE\nTWO\nTHREE\nFOUR\n", out.str());
  EXPECT_EQ("ONE\r\nTWO\r\n", printer.bytes_);
  EXPECT_EQ("PRINTER.TXT: Disk full\n", err.str());
}

TEST(CommandInputTest, APrintoutTheDiskCannotTakeIsAnErrorAfterItsLines) {
  std::ostringstream out;
  std::ostringstream err;
  CommandStreams streams{out, err};
  FakePrinter printer;
  printer.failJobEndWith(EIO);
  EXPECT_EQ(kStatusTrouble, showAndPrintLines({"ONE", "TWO"}, streams, printer));
  EXPECT_EQ("ONE\r\nTWO\r\n", printer.bytes());
  EXPECT_EQ(std::vector<std::size_t>{10}, printer.jobEnds());
  EXPECT_EQ("PRINTER.TXT: Device I/O error\n", err.str());
}

}  // namespace
