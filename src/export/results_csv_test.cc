/*
 * Compares resultsCsv with exact bytes for small tournaments built in memory, covering row order,
 * quoting, formula-like names, a file without cards and the tie-break methods.
 */
#include "export/results_csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/test_cards.h"

namespace {

// Spelled out in full rather than built in a loop, so that it checks the column names
// independently of the code that generates them.
const std::string kHeader =
    "class code,class,place,tie-break,player number,name,gross,handicap,net,front nine,"
    "back nine,hole 1,hole 2,hole 3,hole 4,hole 5,hole 6,hole 7,hole 8,hole 9,hole 10,hole 11,"
    "hole 12,hole 13,hole 14,hole 15,hole 16,hole 17,hole 18\r\n";

TEST(ResultsCsvTest, OneRowPerCardInTheOrderOfTheStandings) {
  TournamentFile file = testTournament({
      cardRecord(1, "ANN LEE", 3, "543744345/443544345", 2),
      cardRecord(2, "KING, BOB", 1, "554544465/454645345", 7),
      cardRecord(3, "CARL \"C\" DIX", 1, "454645345/554544465", 7),
      cardRecord(4, "DAN NOLL", 1, "444444444/044444444", 0),
      cardRecord(5, "M\xC3\x9CLLER \xE9", 2.5f, "555555555/555555555", 12.5f),
  });
  EXPECT_EQ(kHeader +
                "1,MENS MEMBER,1,BACK 9 36.5,2,\"KING, BOB\",82,7,75,42,40,"
                "5,5,4,5,4,4,4,6,5,4,5,4,6,4,5,3,4,5\r\n"
                "1,MENS MEMBER,2,BACK 9 38.5,3,\"CARL \"\"C\"\" DIX\",82,7,75,40,42,"
                "4,5,4,6,4,5,3,4,5,5,5,4,5,4,4,4,6,5\r\n"
                "1,MENS MEMBER,NR,,4,DAN NOLL,68,0,68,36,32,"
                "4,4,4,4,4,4,4,4,4,0,4,4,4,4,4,4,4,4\r\n"
                "3,LADIES MEMBER,1,,1,ANN LEE,75,2,73,39,36,"
                "5,4,3,7,4,4,3,4,5,4,4,3,5,4,4,3,4,5\r\n"
                "2.5,OTHER CODES,1,,5,M\xC3\x9CLLER \xE9,90,12.5,77.5,45,45,"
                "5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5\r\n",
            resultsCsv(file, TieBreak::kCountback));
}

// Two steps show in the result: the apostrophe goes before the equals sign first, then the whole
// field is quoted and its inner quotes doubled.
TEST(ResultsCsvTest, ANameThatASpreadsheetWouldRunIsMarkedAsText) {
  TournamentFile file = testTournament({
      cardRecord(1, "=HYPERLINK(\"http://x\",\"WIN\")", 1, "543744345/443544345", 2),
  });
  EXPECT_EQ(kHeader +
                "1,MENS MEMBER,1,,1,\"'=HYPERLINK(\"\"http://x\"\",\"\"WIN\"\")\",75,2,73,39,36,"
                "5,4,3,7,4,4,3,4,5,4,4,3,5,4,4,3,4,5\r\n",
            resultsCsv(file, TieBreak::kCountback));
}

TEST(ResultsCsvTest, AFileWithoutCardsHasTheHeaderAlone) {
  EXPECT_EQ(kHeader, resultsCsv(testTournament({}), TieBreak::kCountback));
}

// All three cards have net 75. Without a tie-break they share T1. By countback Bob's lower back
// nine puts him first, while Carl and Dan have identical holes and handicaps, so nothing can part
// them and they share T2 with a note.
TEST(ResultsCsvTest, PlacesFollowTheTieBreakMethod) {
  TournamentFile file = testTournament({
      cardRecord(2, "BOB KING", 1, "554544465/454645345", 7),
      cardRecord(3, "CARL DIX", 1, "454645345/554544465", 7),
      cardRecord(4, "DAN NOLL", 1, "454645345/554544465", 7),
  });
  struct Case {
    TieBreak tieBreak;
    std::vector<std::string> rows;
  } cases[] = {
      {TieBreak::kNone,
       {"1,MENS MEMBER,T1,,2,BOB KING,", "1,MENS MEMBER,T1,,3,CARL DIX,",
        "1,MENS MEMBER,T1,,4,DAN NOLL,"}},
      {TieBreak::kCountback,
       {"1,MENS MEMBER,1,BACK 9 36.5,2,BOB KING,", "1,MENS MEMBER,T2,TIED ON COUNTBACK,3,CARL DIX,",
        "1,MENS MEMBER,T2,TIED ON COUNTBACK,4,DAN NOLL,"}},
  };
  for (const Case& c : cases) {
    std::string csv = resultsCsv(file, c.tieBreak);
    for (const std::string& row : c.rows) {
      // The leading line end ties the match to the start of a row, and the expected text stops
      // after the name because the scores are not the point here.
      EXPECT_NE(std::string::npos, csv.find("\r\n" + row)) << row;
    }
  }
}

}  // namespace
