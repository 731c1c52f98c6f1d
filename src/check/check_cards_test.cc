/*
 * Damages small tournament files in known ways and compares the lines of checkCards, word for word
 * and in order, with those each damage must cause. Cards go through entered, which works their
 * totals, handicap and net out from the holes, so a good card causes no finding and a changed
 * field stands alone. Most changes start from goodCards in a file built by testTournament; the
 * later tests build card lists of their own. An expected list ends with the closing line, so its
 * findings number one less than its lines.
 */
#include "check/check_cards.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "scoring/callaway.h"
#include "testing/test_cards.h"

namespace {

// Holds no cards; it lends its pars to entered. The handicaps agree with checkCards only while the
// files under test have these same pars.
const TournamentFile kCourse = testTournament({});

// A card as score entry leaves it: the totals and the handicap and net the
// computation gives for the holes as typed.
PlayerRecord entered(PlayerRecord card) {
  // The sums start from 0 because a card may come here with totals already: the case with slips
  // enters Bob's a second time after changing his holes.
  card.frontNine = 0;
  card.backNine = 0;
  for (int h = 1; h <= 9; ++h) card.frontNine += card.holeScore[h];
  for (int h = 10; h <= 18; ++h) card.backNine += card.holeScore[h];
  card.grossScore = card.frontNine + card.backNine;
  // The class code is not among the arguments, so a test can spoil it without moving the handicap
  // or the net.
  CallawayResult r =
      computeCallaway(card.holeScore, kCourse.holePar, kCourse.coursePar, card.grossScore);
  card.handicap = r.handicap;
  card.netScore = r.netScore;
  return card;
}

// Whatever totals cardRecord puts in the record are replaced by the inner call.
PlayerRecord entered(float number, const std::string& name, float classCode, const char* holes) {
  return entered(cardRecord(number, name, classCode, holes, 0));
}

// Three good cards: two scratch, one with a deduction.
std::vector<PlayerRecord> goodCards() {
  // By the holes these are 72, 85 (44 and 41) and 73 (36 and 37). Bob's 85 gives a handicap of 11
  // and a net of 74, the figures that the cases below count on. The numbers 1 to 3 leave no gap,
  // so a card added as 4 causes no missing number.
  return {entered(1, "ANN LEE", 3, "443544345/443544345"),
          entered(2, "BOB KING", 1, "554854346/543645365"),
          entered(3, "CARL DIX", 2, "443544345/443544346")};
}

// One damage and the full report it must give. The change works on a file made for that case
// alone, so cases can be added or moved freely.
struct Case {
  const char* what;
  std::function<void(TournamentFile&)> change;
  std::vector<std::string> expected;
};

TEST(CheckCardsTest, EachFindingFromAFileOfItsOwn) {
  Case cases[] = {
      {"good cards", [](TournamentFile&) {}, {"NO PROBLEMS FOUND IN 3 CARDS"}},
      {"incomplete card",
       [](TournamentFile& f) { f.records[0] = entered(1, "ANN LEE", 3, "443544045/443544340"); },
       {"PLAYER 1 ANN LEE: INCOMPLETE CARD, NO SCORE ON HOLES 7, 18",
        "1 PROBLEM FOUND IN 3 CARDS"}},
      {"hole scores that are slips",
       [](TournamentFile& f) {
         // The reference stays good because this case inserts no record; an insertion could move
         // the records and leave it dangling.
         PlayerRecord& bob = f.records[1];
         // The limit is three times the par, here 9. The slips are set in the order 7, 1, 2 but
         // must be reported by hole number.
         bob.holeScore[7] = 44;  // par 3
         bob.holeScore[1] = 4.5f;
         bob.holeScore[2] = -1;
         // Working the totals out again from the slips keeps them in step with the holes. Without
         // this the front nine, gross, handicap or net could add findings of their own.
         bob = entered(bob);
       },
       {"PLAYER 2 BOB KING: HOLE 1: 4.5 IS NOT A SCORE FROM 1 TO 12",
        "PLAYER 2 BOB KING: HOLE 2: -1 IS NOT A SCORE FROM 1 TO 12",
        "PLAYER 2 BOB KING: HOLE 7: 44 IS NOT A SCORE FROM 1 TO 9", "3 PROBLEMS FOUND IN 3 CARDS"}},
      {"totals that are not the sums",
       [](TournamentFile& f) {
         // The three totals agree with each other, 40 + 35 = 75, yet each is a finding, since each
         // is held against the holes. Handicap and net stay as the holes give them and are not
         // reported.
         f.records[2].frontNine = 40;
         f.records[2].backNine = 35;
         f.records[2].grossScore = 75;
       },
       {"PLAYER 3 CARL DIX: FRONT NINE 40 IS NOT THE SUM OF THE HOLES, 36",
        "PLAYER 3 CARL DIX: BACK NINE 35 IS NOT THE SUM OF THE HOLES, 37",
        "PLAYER 3 CARL DIX: GROSS 75 IS NOT THE SUM OF THE HOLES, 73",
        "3 PROBLEMS FOUND IN 3 CARDS"}},
      {"handicap and net that the holes do not give",
       [](TournamentFile& f) {
         // 85 - 12 = 73, so the pair is consistent in itself; both are still findings because the
         // holes give 11 and 74.
         f.records[1].handicap = 12;
         f.records[1].netScore = 73;
       },
       {"PLAYER 2 BOB KING: HANDICAP 12 IS NOT THE 11 THE HOLES GIVE",
        "PLAYER 2 BOB KING: NET 73 IS NOT THE 74 THE HOLES GIVE", "2 PROBLEMS FOUND IN 3 CARDS"}},
      {"numbers the file writes alike are no finding: seven digits, 0 and -0",
       [](TournamentFile& f) {
         f.records[0].handicap = -0.0f;
         // To seven digits this is 36.00000, the same as the sum of the holes.
         f.records[0].frontNine = 36.000004f;
         PlayerRecord& carl = f.records[2];
         // The other eight holes of the front nine come to 32, and 9999969 + 32 = 10000001, which
         // seven digits write like 10000000. With the back nine of 37 the gross is 10000038,
         // written like 10000040.
         carl.holeScore[1] = 9999969;  // the front nine comes to 10000001
         carl.frontNine = 1e7f;
         carl.grossScore = 10000040;  // the holes give 10000038
         carl.handicap = 50;
         // This is 10000038 - 50, from the gross the holes give. Taken from the gross on the card
         // it would be 9999990, which differs within seven digits and would be a finding.
         carl.netScore = 9999988;
       },
       {"PLAYER 3 CARL DIX: HOLE 1: 9999969 IS NOT A SCORE FROM 1 TO 12",
        "1 PROBLEM FOUND IN 3 CARDS"}},
      {"class codes other than 1 to 4",
       [](TournamentFile& f) {
         f.records[0].classCode = 5;
         f.records[2].classCode = 2.5f;
       },
       {"PLAYER 1 ANN LEE: CLASS CODE 5 IS NOT 1 TO 4",
        "PLAYER 3 CARL DIX: CLASS CODE 2.5 IS NOT 1 TO 4", "2 PROBLEMS FOUND IN 3 CARDS"}},
      {"the same name on two numbers, blanks and case aside",
       [](TournamentFile& f) {
         // Inserting before the last element keeps the closing record at the end. end() is asked
         // for anew each time, since an insertion invalidates earlier iterators.
         f.records.insert(f.records.end() - 1, entered(4, " ann Lee ", 3, "443544345/443544345"));
         f.records.insert(f.records.end() - 1, entered(5, "BOB KING", 3, "443544345/443544345"));
         f.records.insert(f.records.end() - 1, entered(6, "Ann lee", 3, "443544345/443544345"));
       },
       {"PLAYER 1 ANN LEE: SAME NAME AS PLAYERS 4, 6", "PLAYER 2 BOB KING: SAME NAME AS PLAYER 5",
        "2 PROBLEMS FOUND IN 6 CARDS"}},
      {"the same name on numbers of its own card and of others, each number once",
       [](TournamentFile& f) {
         // In file order the name now stands on 1, 4, 4, 1 and 6. Its own number is left out and
         // the 4 is named once, giving "4, 6". The finding for number 4 shows two spaces because
         // the name is printed as typed and trimmed only for comparing.
         f.records.insert(f.records.end() - 1, entered(4, " ann lee", 3, "443544345/443544345"));
         f.records.insert(f.records.end() - 1, entered(4, "ANN LEE", 3, "443544345/443544345"));
         f.records.insert(f.records.end() - 1, entered(1, "ANN LEE", 3, "443544345/443544345"));
         f.records.insert(f.records.end() - 1, entered(6, "Ann Lee", 3, "443544345/443544345"));
       },
       {"PLAYER 1 ANN LEE: NUMBER ALSO ON THE CARD OF ANN LEE",
        "PLAYER 4  ann lee: NUMBER ALSO ON THE CARD OF ANN LEE",
        "PLAYER 1 ANN LEE: SAME NAME AS PLAYERS 4, 6", "NO CARD FOR 5",
        "4 PROBLEMS FOUND IN 7 CARDS"}},
      {"the same name in letters beyond ASCII, case aside; other letters stay apart",
       [](TournamentFile& f) {
         // The bytes are UTF-8 and mix small and capital letters within one name. A hex escape
         // takes in every hex digit that follows, so a name with a letter from A to F right after
         // one would need its literal split.
         f.records.insert(f.records.end() - 1,
                          entered(4, "J\xC3\xBCRGEN \xC3\x85S", 3, "443544345/443544345"));
         f.records.insert(f.records.end() - 1,
                          entered(5, "j\xC3\xBCrgen \xC3\xA5s", 3, "443544345/443544345"));
         f.records.insert(f.records.end() - 1,
                          entered(6, "J\xC3\x9CRGEN \xC3\x85S", 3, "443544345/443544345"));
         f.records.insert(f.records.end() - 1, entered(7, "JURGEN AS", 3, "443544345/443544345"));
       },
       {"PLAYER 4 J\xC3\xBCRGEN \xC3\x85S: SAME NAME AS PLAYERS 5, 6",
        "1 PROBLEM FOUND IN 7 CARDS"}},
      {"player numbers that are not whole from 1 up, or shared",
       [](TournamentFile& f) {
         // A 0 does not count as the first number: if it did, 1 would be reported as missing.
         // Likewise 3.5 leaves the range at 2 to 3.
         f.records[0].playerNumber = 0;
         f.records.insert(f.records.end() - 1, entered(2, "DAN FOX", 1, "443544345/443544345"));
         f.records.insert(f.records.end() - 1, entered(2, "EVE ROE", 1, "443544345/443544345"));
         f.records.insert(f.records.end() - 1, entered(3.5f, "GUS HILL", 1, "443544345/443544345"));
       },
       {"PLAYER 0 ANN LEE: PLAYER NUMBER IS NOT A WHOLE NUMBER FROM 1 UP",
        "PLAYER 3.5 GUS HILL: PLAYER NUMBER IS NOT A WHOLE NUMBER FROM 1 UP",
        "PLAYER 2 BOB KING: NUMBER ALSO ON THE CARD OF DAN FOX, EVE ROE",
        "3 PROBLEMS FOUND IN 6 CARDS"}},
      {"two shared numbers, the first in the file the larger",
       [](TournamentFile& f) {
         // The numbers run 4, 2, 3, 3, 4 through the file. Shared numbers are reported by where
         // they first appear, so 4 comes before 3.
         f.records[0].playerNumber = 4;
         f.records.insert(f.records.end() - 1, entered(3, "DAN FOX", 1, "443544345/443544345"));
         f.records.insert(f.records.end() - 1, entered(4, "EVE ROE", 1, "443544345/443544345"));
       },
       {"PLAYER 4 ANN LEE: NUMBER ALSO ON THE CARD OF EVE ROE",
        "PLAYER 3 CARL DIX: NUMBER ALSO ON THE CARD OF DAN FOX", "2 PROBLEMS FOUND IN 5 CARDS"}},
      {"numbers without a card between the first and the last",
       [](TournamentFile& f) {
         // With cards 1 to 3 these leave two single gaps, 4 and 7, a run of exactly three, 9-11,
         // and one of four, 13-16.
         for (float n : {5, 6, 8, 12, 17}) {
           // Appended rather than "P" + std::to_string(...): GCC 12 at -O3
           // warns falsely (-Wrestrict) on a literal before a temporary.
           f.records.insert(f.records.end() - 1,
                            entered(n, std::string("P").append(std::to_string(int(n))), 1,
                                    "443544345/443544345"));
         }
       },
       {"NO CARD FOR 4, 7, 9-11, 13-16", "1 PROBLEM FOUND IN 8 CARDS"}},
      {"numbers out of file order",
       [](TournamentFile& f) {
         // The numbers stand as 9, 2, 3, 6, 3, 9, so the gaps appear only after sorting. Runs of
         // two, 4, 5 and 7, 8, are written out, not joined.
         f.records[0].playerNumber = 9;
         f.records.insert(f.records.end() - 1, entered(6, "DAN FOX", 1, "443544345/443544345"));
         f.records.insert(f.records.end() - 1, entered(3, "EVE ROE", 1, "443544345/443544345"));
         f.records.insert(f.records.end() - 1, entered(9, "GUS HILL", 1, "443544345/443544345"));
       },
       {"PLAYER 9 ANN LEE: NUMBER ALSO ON THE CARD OF GUS HILL",
        "PLAYER 3 CARL DIX: NUMBER ALSO ON THE CARD OF EVE ROE", "NO CARD FOR 4, 5, 7, 8",
        "3 PROBLEMS FOUND IN 6 CARDS"}},
      {"hole pars that do not add up or lie outside 3 to 6",
       [](TournamentFile& f) {
         // The changes are 3 to 7 and 3 to 2, so the sum goes from 72 to 75. The 3 each card has
         // on hole 12 still lies within three times the new par, 6, and adds no finding.
         f.holePar[7] = 7;
         f.holePar[12] = 2;
       },
       {"COURSE: HOLE PARS ADD UP TO 75, NOT THE COURSE PAR 72",
        "COURSE: HOLE 7 HAS PAR 7, NOT 3 TO 6", "COURSE: HOLE 12 HAS PAR 2, NOT 3 TO 6",
        "3 PROBLEMS FOUND IN 3 CARDS"}},
  };
  for (const Case& c : cases) {
    TournamentFile file = testTournament(goodCards());
    c.change(file);
    CheckReport report = checkCards(file);
    EXPECT_EQ(c.expected, report.lines) << c.what;
    EXPECT_EQ(static_cast<int>(c.expected.size()) - 1, report.problems) << c.what;
  }
}

// A card the program itself scored and saved, with holes that have
// fractions: the holes are findings, its totals, handicap and net are not
// (the file keeps seven digits of what the program worked out).
TEST(CheckCardsTest, TheTotalsOfACardTheProgramSavedAreItsOwn) {
  // Every fraction lies between 1 and three times its par, so each of the nine findings is due
  // only to the score not being whole.
  TournamentFile file = typedCardFile({"5.4", "6.3", "6.1", "4", "4.1", "4.1", "6.4", "5", "5", "5",
                                       "6", "4", "4.3", "6.4", "5", "5", "6", "4.9"});
  std::vector<std::string> expected = {
      "PLAYER 1 ANN LEE: HOLE 1: 5.4 IS NOT A SCORE FROM 1 TO 12",
      "PLAYER 1 ANN LEE: HOLE 2: 6.3 IS NOT A SCORE FROM 1 TO 12",
      "PLAYER 1 ANN LEE: HOLE 3: 6.1 IS NOT A SCORE FROM 1 TO 9",
      "PLAYER 1 ANN LEE: HOLE 5: 4.1 IS NOT A SCORE FROM 1 TO 12",
      "PLAYER 1 ANN LEE: HOLE 6: 4.1 IS NOT A SCORE FROM 1 TO 12",
      "PLAYER 1 ANN LEE: HOLE 7: 6.4 IS NOT A SCORE FROM 1 TO 9",
      "PLAYER 1 ANN LEE: HOLE 13: 4.3 IS NOT A SCORE FROM 1 TO 15",
      "PLAYER 1 ANN LEE: HOLE 14: 6.4 IS NOT A SCORE FROM 1 TO 12",
      "PLAYER 1 ANN LEE: HOLE 18: 4.9 IS NOT A SCORE FROM 1 TO 15",
      "9 PROBLEMS FOUND IN 1 CARD",
  };
  EXPECT_EQ(expected, checkCards(file).lines);
}

// Records that are not cards are not looked at: a record without a hole 1
// score, the closing record.
TEST(CheckCardsTest, OnlyCardsAreChecked) {
  TournamentFile file = testTournament(goodCards());
  // Were this taken for a card, its class code 7, Ann's name and the gap from 4 to 8 would all be
  // findings.
  PlayerRecord noCard = cardRecord(9, "ANN LEE", 7, "043544345/443544345", 3);
  file.records.insert(file.records.begin(), noCard);
  EXPECT_EQ(std::vector<std::string>{"NO PROBLEMS FOUND IN 3 CARDS"}, checkCards(file).lines);
  EXPECT_EQ(std::vector<std::string>{"NO PROBLEMS FOUND IN 0 CARDS"},
            checkCards(testTournament({})).lines);
}

// Every ASCII character as a name of its own, numbered by its code: only
// the letters' two cases are the same name, as the locale's capitals have
// it.
TEST(CheckCardsTest, OfTheAsciiCharactersOnlyTheTwoCasesOfALetterAreOneName) {
  std::vector<PlayerRecord> cards;
  for (int c = 0; c < 128; ++c) {
    // Numbers start at 1, so character c is player c + 1. The count-and-character constructor
    // gives a name of length 1 even for the zero character, which a C string would lose.
    cards.push_back(entered(static_cast<float>(c + 1), std::string(1, static_cast<char>(c)), 1,
                            "443544345/443544345"));
  }
  std::vector<std::string> expected;
  for (char capital = 'A'; capital <= 'Z'; ++capital) {
    // The additions are done in int, so A gives player 66 and its small letter player 98.
    expected.push_back("PLAYER " + std::to_string(capital + 1) + " " + capital +
                       ": SAME NAME AS PLAYER " + std::to_string(capital - 'A' + 'a' + 1));
  }
  expected.push_back("26 PROBLEMS FOUND IN 128 CARDS");
  EXPECT_EQ(expected, checkCards(testTournament(cards)).lines);
}

TEST(CheckCardsTest, ALongListOfMissingNumbersTakesSeveralLines) {
  std::vector<PlayerRecord> cards;
  // The 40 even numbers from 2 to 80 are missing. No two are neighbours, so none join into runs,
  // and the list is too long for one line of 80 characters.
  for (int n = 1; n <= 81; n += 2) {
    // Appended rather than "P" + std::to_string(n): GCC 12 at -O3 warns
    // falsely (-Wrestrict) on a literal before a temporary string.
    cards.push_back(
        entered(n, std::string("P").append(std::to_string(n)), 1, "443544345/443544345"));
  }
  CheckReport report = checkCards(testTournament(cards));
  std::string all;
  // Stops before the closing line; written as i + 1 so that an empty report cannot wrap the
  // unsigned size.
  for (std::size_t i = 0; i + 1 < report.lines.size(); ++i) {
    const std::string& line = report.lines[i];
    EXPECT_LE(line.size(), 80u) << line;
    // An assertion, not an expectation, because substr(12) below throws on a line shorter than the
    // prefix.
    ASSERT_EQ(0u, line.find("NO CARD FOR ")) << line;
    // The separator is put back between lines, so a line that ended in a comma or split a number
    // would spoil the comparison.
    all += (all.empty() ? "" : ", ") + line.substr(12);
  }
  std::string expected;
  for (int n = 2; n <= 80; n += 2) expected += (n == 2 ? "" : ", ") + std::to_string(n);
  EXPECT_EQ(expected, all);
  // Where the lines break is left open; the closing line must only agree with the count reported.
  EXPECT_GE(report.problems, 2);
  EXPECT_EQ(std::to_string(report.problems) + " PROBLEMS FOUND IN 41 CARDS", report.lines.back());
}

}  // namespace

namespace {

// A side prize is checked against the cards: an NR card may take one, a
// number with no card cannot.
TEST(CheckCardsTest, ASidePrizeToANumberWithoutACardIsAFinding) {
  std::vector<PlayerRecord> cards = goodCards();
  // Hole 1 has a score, so this still counts as a card though hole 10 is 0.
  cards.push_back(entered(4, "DAN NOLL", 1, "443544345/043544345"));
  // Player 9 does not stretch the range of card numbers: no line reports 5 to 8 as missing.
  std::vector<SidePrize> sides = {
      {"NEAREST THE PIN", 4, 3}, {"LONGEST DRIVE", 9, 6}, {"NEAREST THE PIN 16TH", 2, 9}};
  CheckReport report = checkCards(testTournament(cards), sides);
  // The extra parentheses keep the commas inside the braces from being read as separate macro
  // arguments.
  EXPECT_EQ((std::vector<std::string>{"PLAYER 4 DAN NOLL: INCOMPLETE CARD, NO SCORE ON HOLE 10",
                                      "SIDE PRIZE LONGEST DRIVE: NO CARD FOR PLAYER 9",
                                      "2 PROBLEMS FOUND IN 4 CARDS"}),
            report.lines);
  EXPECT_EQ(2, report.problems);
}

}  // namespace
