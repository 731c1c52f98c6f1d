/*
 * Checks the listing from two sides: the text of single entries by a table, and the whole listing
 * by running it over a fake file system and comparing the fake screen's lines. The fixture is
 * itself the fake console, so a test fills `files` first and then calls listing(), which runs the
 * code once and reads back the screen. The last expected line is the one the cursor stands on,
 * hence the closing "".
 */
#include "io/directory_listing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/fake_devices.h"
#include "text/text_columns.h"

namespace {

TEST(DirectoryEntryTextTest, NamePartsAndWideNames) {
  struct Case {
    std::string name;
    bool isDirectory;
    std::string text;
  } cases[] = {
      {"DAY1.CSV", false, "DAY1    .CSV      "},
      {"OLD", true, "OLD         <DIR> "},
      {"README", false, "README            "},
      {"A.B.TXT", false, "A.B     .TXT      "},
      {"X.", false, "X       .         "},
      {"ABCDEFGH.TXT", false, "ABCDEFGH.TXT      "},
      // Names that do not fit 8 + 4 are shown whole in 18-column units.
      {"DAY1.HTML", false, "DAY1.HTML         "},
      {"X\nY.CSV", false, "X?Y     .CSV      "},  // control characters as "?"
      // Widths count characters: a UTF-8 name keeps the entries in line.
      {"M\xc3\x9cLLER.CSV", false, "M\xc3\x9cLLER  .CSV      "},
      {"\xc3\x89T\xc3\x89-JOUR.CSV", false, "\xc3\x89T\xc3\x89-JOUR.CSV      "},
      {"\xc3\x89T\xc3\x89-JOURS.CSV", false,
       "\xc3\x89T\xc3\x89-JOURS.CSV" + std::string(17, ' ') + "      "},
      {"ABCDEFGHI.CSV", false, "ABCDEFGHI.CSV" + std::string(17, ' ') + "      "},
      {std::string(30, 'N'), true, std::string(30, 'N') + "<DIR> "},
      {std::string(31, 'N'), false, std::string(31, 'N') + std::string(17 + 6, ' ')},
  };
  for (const Case& c : cases) {
    std::string text = directoryEntryText({c.name, c.isDirectory});
    EXPECT_EQ(c.text, text) << c.name;
    // A width that is no multiple of 18 would shift the entries after it. The 31-character name
    // takes 12 + 18 + 18 = 48 columns and 6 blanks follow, 54 in all.
    EXPECT_EQ(0, textColumns(text) % 18) << c.name;
  }
}

class DirectoryListingTest : public ::testing::Test, public FakeConsole {
 protected:
  FakeFileSystem files;

  // An empty `status` expects success, since IoStatus keeps no text for it.
  std::vector<std::string> listing(const std::string& status) {
    EXPECT_EQ(status, listDirectory(screen, files).text());
    return lines();
  }
};

// Pads by bytes, so the name must be ASCII and at most 18 long; a longer one would wrap the
// unsigned difference.
std::string entry(const std::string& name) { return name + std::string(18 - name.size(), ' '); }

// The entries end in columns 18, 36, 54 and 72; 72 is the first to reach 62, so OLD starts a new
// line. The free bytes need more than 32 bits.
TEST_F(DirectoryListingTest, FourEntriesToALine) {
  for (const char* name : {"A.CSV", "B.CSV", "C.CSV", "D.CSV"}) files.files[name] = "";
  files.addDirectory("OLD");
  files.setFreeBytes(123456789012);
  EXPECT_EQ((std::vector<std::string>{
                "/home/club/golf",
                entry("A       .CSV") + entry("B       .CSV") + entry("C       .CSV") +
                    entry("D       .CSV"),
                "OLD         <DIR> ",
                " 123456789012 Bytes free",
                "",
            }),
            listing(""));
}

// F ends in column 72, which ends the line inside the loop; the endLine after the loop then adds
// the empty line.
TEST_F(DirectoryListingTest, FullLastLineIsFollowedByAnEmptyLine) {
  for (const char* name : {"A.CSV", "B.CSV", "C.CSV", "D-TOURNAMENT.CSV", "E.CSV", "F.CSV"}) {
    files.files[name] = "";
  }
  // The widened entry (36 columns) does not fit after three and starts the
  // next line; the next two fill it to column 72.
  EXPECT_EQ((std::vector<std::string>{
                "/home/club/golf",
                entry("A       .CSV") + entry("B       .CSV") + entry("C       .CSV"),
                "D-TOURNAMENT.CSV" + std::string(14 + 6, ' ') + entry("E       .CSV") +
                    entry("F       .CSV"),
                "",
                " 1457664 Bytes free",
                "",
            }),
            listing(""));
}

TEST_F(DirectoryListingTest, EmptyDirectoryIsFileNotFound) {
  // The expected error shows that a name with a leading dot does not reach the entries.
  files.files[".hidden"] = "";
  EXPECT_EQ((std::vector<std::string>{"/home/club/golf", ""}), listing("File not found"));
}

TEST_F(DirectoryListingTest, FileSystemErrorWritesNothing) {
  // The override can be private because the code under test calls it through FileSystem&.
  class FailingFiles : public FakeFileSystem {
    IoStatus listDirectory(DirectoryContents&) override {
      return IoStatus::error("Device I/O error");
    }
  } failing;
  EXPECT_EQ("Device I/O error", listDirectory(screen, failing).text());
  EXPECT_EQ(std::vector<std::string>{""}, lines());
}

}  // namespace
