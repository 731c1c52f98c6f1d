#include "platform/printer_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>

#include "io/output_device.h"
#include "testing/work_directory.h"

namespace {

namespace fs = std::filesystem;

class PrinterFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(work_.path().empty());
    directory_ = work_.path();
  }
  std::string path() const { return (directory_ / "PRINTER.TXT").string(); }
  std::string printed() const {
    std::ifstream in(path(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  WorkDirectory work_;
  fs::path directory_;
};

TEST_F(PrinterFileTest, EveryPrintedLineIsAppendedAtOnceAsGiven) {
  std::ofstream(path(), std::ios::binary) << "EARLIER PRINTOUT\r\n";
  PrinterFile printer(path());
  OutputDevice device(DeviceKind::kPrinter, printer);
  device.write("LINE ONE");
  device.endLine();
  // On disk before anything is flushed: the device pushes each line.
  EXPECT_EQ("EARLIER PRINTOUT\r\nLINE ONE\r\n", printed());
  device.write(std::string(80, '-'));
  device.endLine();
  EXPECT_EQ("EARLIER PRINTOUT\r\nLINE ONE\r\n" + std::string(80, '-') + "\r\n\r\n", printed());
  // A second printer (the next run) appends as well.
  ASSERT_TRUE(PrinterFile(path()).write("\r\nNEXT RUN\r\n").isOk());
  EXPECT_EQ("EARLIER PRINTOUT\r\nLINE ONE\r\n" + std::string(80, '-') + "\r\n\r\n\r\nNEXT RUN\r\n",
            printed());
}

// A printed line longer than 80 columns (a listing entry) reaches the file
// whole at its line end, with the printer's break inside it; nothing of it
// is there before.
TEST_F(PrinterFileTest, ALongLineReachesTheFileWholeAtItsLineEnd) {
  PrinterFile printer(path());
  OutputDevice device(DeviceKind::kPrinter, printer);
  device.write("FIRST");
  device.endLine();
  const std::string entry = std::string(100, 'A') + std::string(37, 'B');
  device.write(entry.substr(0, 90));
  device.write(entry.substr(90));
  EXPECT_EQ("FIRST\r\n", printed());  // the break after the 80th character wrote nothing
  device.endLine();
  EXPECT_EQ("FIRST\r\n" + entry.substr(0, 80) + "\r\n" + entry.substr(80) + "\r\n", printed());
}

TEST_F(PrinterFileTest, CreatesTheFileWhenMissingAndAgainWhenRemoved) {
  PrinterFile printer(path());
  ASSERT_TRUE(printer.write("A\r\n").isOk());
  EXPECT_EQ(0644u, static_cast<unsigned>(fs::status(path()).permissions()) & 0644u);
  EXPECT_TRUE(printer.endJob().isOk());
  fs::remove(path());
  ASSERT_TRUE(printer.write("B\r\n").isOk());
  EXPECT_EQ("B\r\n", printed());
}

TEST_F(PrinterFileTest, OneJobKeepsTheFileItOpenedAndTheNextJobOpensItAgain) {
  PrinterFile printer(path());
  ASSERT_TRUE(printer.write("JOB ONE\r\n").isOk());
  // Taken away in the middle of a job: the job's lines follow the file it
  // began in.
  fs::path moved = directory_ / "PRINTED.TXT";
  fs::rename(path(), moved);
  ASSERT_TRUE(printer.write("STILL JOB ONE\r\n").isOk());
  EXPECT_FALSE(fs::exists(path()));
  EXPECT_TRUE(printer.endJob().isOk());
  ASSERT_TRUE(printer.write("JOB TWO\r\n").isOk());
  EXPECT_EQ("JOB TWO\r\n", printed());
  std::ifstream in(moved, std::ios::binary);
  EXPECT_EQ("JOB ONE\r\nSTILL JOB ONE\r\n", std::string(std::istreambuf_iterator<char>(in), {}));
}

TEST_F(PrinterFileTest, AFileThatCannotBeWrittenIsAnAccessError) {
  // Tests may run as root, whom permissions do not stop: a directory
  // standing where PRINTER.TXT should be stops everyone.
  fs::create_directory(path());
  PrinterFile printer(path());
  EXPECT_EQ("Path/File access error", printer.write("A\r\n").text());
  EXPECT_EQ("Path not found",
            PrinterFile((directory_ / "GONE" / "PRINTER.TXT").string()).write("A").text());
}

// What stands at PRINTER.TXT when it is not a plain file. Nothing is
// written to it, and the error comes at once: a FIFO without a reader
// must not hang the printout (the program could then only be killed, with
// everything unsaved lost).
TEST_F(PrinterFileTest, ANameThatIsNotAPlainFileIsAnAccessErrorAtOnce) {
  struct Case {
    const char* what;
    bool fifo;    // else a symbolic link to `target`
    bool reader;  // a FIFO that someone is reading
    const char* target;
  } cases[] = {
      {"a FIFO without a reader", true, false, nullptr},
      {"a FIFO with a reader", true, true, nullptr},
      {"a link to /dev/null", false, false, "/dev/null"},
      {"a link to /dev/full", false, false, "/dev/full"},
  };
  for (const Case& c : cases) {
    fs::remove_all(path());
    if (c.fifo) {
      ASSERT_EQ(0, ::mkfifo(path().c_str(), 0644)) << c.what;
    } else {
      fs::create_symlink(c.target, path());
    }
    int reader = c.reader ? ::open(path().c_str(), O_RDONLY | O_NONBLOCK) : -1;
    auto printed = std::async(std::launch::async,
                              [this] { return PrinterFile(path()).write("A\r\n").text(); });
    if (printed.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
      // Free the open that hangs, so that the test fails instead.
      int release = ::open(path().c_str(), O_RDONLY | O_NONBLOCK);
      printed.wait();
      ::close(release);
      ADD_FAILURE() << c.what << ": the write waited";
    } else {
      EXPECT_EQ("Path/File access error", printed.get()) << c.what;
    }
    if (reader >= 0) {
      char byte;
      EXPECT_GE(0, ::read(reader, &byte, 1)) << c.what << ": the FIFO got the printout";
      ::close(reader);
    }
    EXPECT_EQ(c.fifo, fs::is_fifo(fs::symlink_status(path()))) << c.what;
    EXPECT_EQ(!c.fifo, fs::is_symlink(fs::symlink_status(path()))) << c.what;
  }
}

}  // namespace
