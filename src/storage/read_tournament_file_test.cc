#include "storage/read_tournament_file.h"

#include <gtest/gtest.h>

#include <string>

#include "testing/fake_devices.h"
#include "testing/tournament_fixture.h"

namespace {

// A file of one more player than any tables hold is refused; one that the
// tables can hold is read. Each record is the shortest a player record can
// be, so the file stays small.
TEST(ReadTournamentFileTest, MorePlayersThanTablesHoldAreRefused) {
  std::string record = "1,A,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,9,9,18,0,18\r\n";
  std::string header = "BIG,10,C,72," + parFields();
  for (std::size_t players : {std::size_t(kMaxSlots), std::size_t(kMaxSlots) + 1}) {
    std::string bytes = header;
    bytes.reserve(header.size() + players * record.size() + 16);
    for (std::size_t i = 0; i < players; ++i) bytes += record;
    bytes += "0,FINAL,0\r\n";
    FakeFileSystem files;
    files.files["BIG"] = std::move(bytes);
    TournamentFile file;
    IoStatus status = readTournamentFile(files, "BIG", file);
    if (players == std::size_t(kMaxSlots)) {
      EXPECT_TRUE(status.isOk()) << status.text();
      EXPECT_EQ(players + 1, file.records.size());
    } else {
      EXPECT_EQ(kTooManyRecords, status.text());
    }
  }
}

// Two records that a retrieve could not place within the tables' largest
// size: player 250000 in its slot, and player 0 in the slot after it.
TEST(ReadTournamentFileTest, RecordsThatCannotBePlacedAreRefusedAsRetrieveRefusesThem) {
  std::string header = "BIG, 250000 ,C, 72 ," + parFields();
  std::string last = " 250000 ,A, 1 ," + scoreFields();
  std::string zero = " 0 ,B, 1 ," + scoreFields();
  struct Case {
    std::string records;
    bool loads;
  } cases[] = {
      {last + zero, false},
      {zero + last, true},  // player 0 takes slot 1 first
      {last, true},
  };
  for (const Case& c : cases) {
    FakeFileSystem files;
    files.files["BIG"] = header + c.records + " 0 ,FINAL, 0 \r\n";
    TournamentFile file;
    IoStatus status = readTournamentFile(files, "BIG", file);
    EXPECT_EQ(c.loads ? std::string() : std::string(kTooManyRecords), status.text()) << c.records;
  }
}

TEST(ReadTournamentFileTest, ErrorsOfTheFileSystemAndTheReader) {
  FakeFileSystem files;
  files.files["CUT"] = "T, 10 ,C, 72 , 4 ";
  TournamentFile file;
  EXPECT_EQ("File not found", readTournamentFile(files, "NONE", file).text());
  EXPECT_EQ("Input past end of file", readTournamentFile(files, "CUT", file).text());
  files.files["DAY1"] = springOpenFile();
  TournamentFile day;
  EXPECT_TRUE(readTournamentFile(files, "DAY1", day).isOk());
  EXPECT_EQ(4u, day.records.size());
}

}  // namespace
