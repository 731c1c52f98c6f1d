#include "platform/printer_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "io/output_device.h"

namespace {

namespace fs = std::filesystem;

class PrinterFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "callaway-printer-XXXXXX").string();
    ASSERT_NE(nullptr, ::mkdtemp(pattern.data()));
    directory_ = pattern;
  }
  void TearDown() override { fs::remove_all(directory_); }
  std::string path() const { return (directory_ / "PRINTER.TXT").string(); }
  std::string printed() const {
    std::ifstream in(path(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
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

TEST_F(PrinterFileTest, CreatesTheFileWhenMissingAndAgainWhenRemoved) {
  PrinterFile printer(path());
  ASSERT_TRUE(printer.write("A\r\n").isOk());
  EXPECT_EQ(0644u, static_cast<unsigned>(fs::status(path()).permissions()) & 0644u);
  printer.endJob();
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
  printer.endJob();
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

}  // namespace
