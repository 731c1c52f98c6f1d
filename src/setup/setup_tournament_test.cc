/*
 * Drives the setup dialogue through whole scripted sessions: a test queues its answers on the
 * keyboard, runs the session, and then compares the screens shown and the tournament and player
 * tables left in the program's state. The helpers build the expected screen from the same answers
 * that are typed, so a prompt's wording stands in one place for most tests. A session keeps its
 * state between runs, which lets a second setup meet the tables of the first. Typing has to come
 * before the run that is to take it.
 */
#include "setup/setup_tournament.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/holes.h"
#include "testing/screen_texts.h"
#include "testing/scripted_session.h"

namespace {

using Lines = std::vector<std::string>;

// The pars of holes 1 to 18, hole 1 at index 0. They make 36 for each nine, so a course par of 72
// typed with them is accepted the first time and any other is refused.
const Lines kPars = {"4", "4", "3", "5", "4", "4", "3", "5", "4",
                     "4", "4", "3", "5", "4", "4", "3", "5", "4"};

// Types menu choice 2 and the answers of one setup.
void typeSetup(ScriptedSession& session, const Lines& answers) {
  // Only queued here: several setups, with other menu choices between them, can be typed before
  // one run takes them in order.
  session.keyboard.type({"2"});
  session.keyboard.type(answers);
}

// The pars block as it stands on the screen: the course par, the heading
// and one line per hole with its answer.
Lines parLines(const std::string& coursePar, const Lines& pars) {
  Lines lines = {"THE PAR FOR THE COURSE:         " + coursePar,
                 "ENTER THE COURSE PARS FOR EACH HOLE"};
  // Appended rather than " " + std::to_string(h): GCC 12 at -O3 warns
  // falsely (-Wrestrict) on a literal before a temporary string.
  for (int h = 1; h <= kHoles; ++h) {
    // Of the three blanks after the hole number, the last two are the prompt of the input; the
    // first comes with the printed number, as does the blank before it.
    lines.push_back(std::string(" ").append(std::to_string(h)).append("   ").append(pars[h - 1]));
  }
  return lines;
}

// The top of the setup screen when each answer is taken at once.
Lines firstAnswers(const std::string& title, const std::string& players,
                   const std::string& course) {
  // The two empty lines are the line ends that setupTournament prints after clearing the screen.
  return {"", "", "THE TITLE OF YOUR TOURNAMENT:       " + title,
          "NUMBER OF PLAYERS:                  " + players,
          "NAME OF THE COURSE:                 " + course};
}

}  // namespace

TEST(SetupTournamentTest, FirstAnswersAreAcceptedAndTheTablesAllocated) {
  ScriptedSession session;
  typeSetup(session, concat({{"SPRING CUP", "100", "PINE VALLEY", "72"}, kPars}));
  // The keyboard has nothing left at the menu after the setup; running out of input there ends the
  // program with 0, not with an error.
  EXPECT_EQ(0, session.run());

  // [0] the first menu, [1] the setup, [2] the menu after it.
  std::vector<Lines> shown = session.screens();
  ASSERT_EQ(3u, shown.size());
  Lines expected =
      concat({firstAnswers("SPRING CUP", "100", "PINE VALLEY"), parLines("72", kPars)});
  EXPECT_EQ(expected, shown[1]);
  EXPECT_EQ("SPRING CUP AT PINE VALLEY WITH  125 PLAYERS MAXIMUM", shown[2].at(0));

  const Tournament& t = session.program.state.tournament;
  EXPECT_EQ("SPRING CUP", t.tournamentTitle);
  EXPECT_EQ("PINE VALLEY", t.courseName);
  EXPECT_EQ(125, t.maxPlayers);
  EXPECT_EQ(72, t.coursePar);
  // Index 0 is no hole and stays 0; askPars fills 1 to 18.
  const HoleScores kHolePars = {0, 4, 4, 3, 5, 4, 4, 3, 5, 4, 4, 4, 3, 5, 4, 4, 3, 5, 4};
  EXPECT_EQ(kHolePars, t.holePar);
  EXPECT_TRUE(session.program.state.players.exists());
  const PlayerTable& p = session.program.state.players;
  EXPECT_EQ(125, p.slotLimit);
  // Slots 0 to 125. The names have one more, index 126, for the name that follows the last slot
  // when the tables are full.
  EXPECT_EQ(126u, p.holeScore.size());
  EXPECT_EQ(127u, p.playerName.size());
}

TEST(SetupTournamentTest, PlayersGetAQuarterMoreSlotsRoundedDown) {
  struct Case {
    std::string players;
    // The answer times 1.25, rounded down: 10 gives 12.5 and so 12, 9 gives 11.25 and so 11, and 1
    // gives 1.25, no spare slot at all. An empty answer counts as 0, and .5 gives 0.625, so 0.
    float maxPlayers;
  } cases[] = {{"100", 125}, {"10", 12}, {"9", 11}, {"1", 1}, {"0", 0}, {"", 0}, {".5", 0}};
  for (const Case& c : cases) {
    ScriptedSession session;
    typeSetup(session, concat({{"CUP", c.players, "COURSE", "72"}, kPars}));
    session.run();
    EXPECT_EQ(c.maxPlayers, session.program.state.tournament.maxPlayers) << c.players;
    EXPECT_EQ(c.maxPlayers, session.program.state.players.slotLimit) << c.players;
  }
}

TEST(SetupTournamentTest, ParsThatDoNotAddUpAreAskedAgain) {
  Lines corrected = kPars;
  corrected[0] = "3";  // 71 now
  ScriptedSession session;
  // The first round adds up to 72 against a course par of 71. The second round starts again from
  // the course par, so 19 answers are typed anew, while the title, the number of players and the
  // course name are not asked again.
  typeSetup(session, concat({{"CUP", "20", "COURSE", "71"}, kPars, {"71"}, corrected}));
  session.run();

  // The refused round stays on the screen above the message, since the screen is cleared only at
  // the start of the setup.
  Lines expected = concat({firstAnswers("CUP", "20", "COURSE"),
                           parLines("71", kPars),
                           {" OOPS, PARS DO NOT ADD UP!!"},
                           parLines("71", corrected)});
  EXPECT_EQ(expected, session.screens().at(1));
  const Tournament& t = session.program.state.tournament;
  EXPECT_EQ(71, t.coursePar);
  EXPECT_EQ(3, t.holePar[1]);
  EXPECT_EQ(4, t.holePar[2]);
  EXPECT_EQ(25, t.maxPlayers);
}

TEST(SetupTournamentTest, EmptyAnswersEverywhereAreAccepted) {
  ScriptedSession session;
  // One answer for each question: title, players, course name and course par, then 18 pars. Empty
  // pars count as 0 and add up to the empty course par, so the first round is accepted; a check
  // that refused zeros would ask again and run out of input.
  typeSetup(session, Lines(22, ""));
  session.run();

  // [0] the first menu, [1] the setup, [2] the menu after it.
  std::vector<Lines> shown = session.screens();
  ASSERT_EQ(3u, shown.size());
  Lines expected = concat({firstAnswers("", "", ""), parLines("", Lines(18, ""))});
  EXPECT_EQ(expected, shown[1]);
  EXPECT_EQ(" AT  WITH  0 PLAYERS MAXIMUM", shown[2].at(0));
  const Tournament& t = session.program.state.tournament;
  EXPECT_EQ("", t.tournamentTitle);
  EXPECT_EQ("", t.courseName);
  EXPECT_EQ(0, t.maxPlayers);
  EXPECT_EQ(0, t.coursePar);
  EXPECT_EQ((HoleScores{}), t.holePar);
  EXPECT_EQ(0, session.program.state.players.slotLimit);
}

TEST(SetupTournamentTest, NonNumbersAreTypedAgain) {
  ScriptedSession session;
  Lines pars = kPars;
  pars[0] = "X";
  // Inserted, not put in place of hole 2's answer: hole 1 takes both X and this 4, and the other
  // 17 answers must still follow.
  pars.insert(pars.begin() + 1, "4");
  typeSetup(session, concat({{"CUP", "MANY", "10", "COURSE", "72"}, pars}));
  session.run();

  // Hole 1's answer X is asked again with the two-blank prompt alone.
  Lines holes = parLines("72", kPars);
  // Index 2 is hole 1's line, after the course par and the heading. The hole number is printed by
  // askPars before the input is asked for, so the retry repeats the prompt without it.
  holes.erase(holes.begin() + 2);
  holes.insert(holes.begin() + 2, {" 1   X", "", "Redo from start", "  4"});
  Lines expected = concat(
      {{"", "", "THE TITLE OF YOUR TOURNAMENT:       CUP",
        "NUMBER OF PLAYERS:                  MANY", "", "Redo from start",
        "NUMBER OF PLAYERS:                  10", "NAME OF THE COURSE:                 COURSE"},
       holes});
  EXPECT_EQ(expected, session.screens().at(1));
  EXPECT_EQ(4, session.program.state.tournament.holePar[1]);
}

TEST(SetupTournamentTest, NumbersOfPlayersBeyondTheTablesAreRefused) {
  ScriptedSession session;
  // Each bound is missed by little: -0.1 gives -0.125, which rounds down to -1 and not to 0, and
  // 200001 gives 250001.25, so 250001 slots against the 250000 allowed. Then 8 is taken and gives
  // 10.
  typeSetup(session, concat({{"CUP", "-0.1", "200001", "8", "COURSE", "72"}, kPars}));
  session.run();

  Lines expected = concat(
      {{"", "", "THE TITLE OF YOUR TOURNAMENT:       CUP",
        "NUMBER OF PLAYERS:                  -0.1", "NUMBER OF PLAYERS MUST BE FROM 0 TO 200000",
        "NUMBER OF PLAYERS:                  200001", "NUMBER OF PLAYERS MUST BE FROM 0 TO 200000",
        "NUMBER OF PLAYERS:                  8", "NAME OF THE COURSE:                 COURSE"},
       parLines("72", kPars)});
  EXPECT_EQ(expected, session.screens().at(1));
  EXPECT_EQ(10, session.program.state.tournament.maxPlayers);
  EXPECT_EQ(10, session.program.state.players.slotLimit);
}

TEST(SetupTournamentTest, ALaterSetupGrowsTheTablesAndKeepsThePlayers) {
  struct Case {
    // The limit is on slots, not on players: 200000.5 gives 250000.625, rounded down to 250000,
    // and is accepted although the refusal message names 200000 as the most. At the other
    // boundary, 100 gives the 125 slots already there, and 101 gives 126.25, so one slot more.
    const char* players;  // typed at the second setup
    float maxPlayers;
    int slotLimit;  // the tables after it
    const char* header;
  } cases[] = {
      // fewer: the tables never shrink
      {"8", 10, 125, "AUTUMN CUP AT OAK HILL WITH  10 PLAYERS MAXIMUM"},
      {"100", 125, 125, "AUTUMN CUP AT OAK HILL WITH  125 PLAYERS MAXIMUM"},
      {"101", 126, 126, "AUTUMN CUP AT OAK HILL WITH  126 PLAYERS MAXIMUM"},
      // the most the tables can hold
      {"200000.5", 250000, 250000, "AUTUMN CUP AT OAK HILL WITH  250000 PLAYERS MAXIMUM"},
  };
  for (const Case& c : cases) {
    ScriptedSession session;
    typeSetup(session, concat({{"SPRING CUP", "100", "PINE VALLEY", "72"}, kPars}));
    session.run();
    // Refers to the table object and not to its vectors, so the same name reads the grown tables
    // after the second run.
    PlayerTable& p = session.program.state.players;
    // Written straight into slot 7 rather than typed as a card: only what growing does to the
    // stored values matters here.
    p.playerNumber[7] = 7;
    p.playerName[7] = "JONES";
    p.holeScore[7][1] = 5;
    p.grossScore[7] = 85;
    p.playerName[126] = "FINAL";  // a save with lastSlot 125 names the slot after the tables

    typeSetup(session, concat({{"AUTUMN CUP", c.players, "OAK HILL", "72"}, kPars}));
    session.run();

    const Tournament& t = session.program.state.tournament;
    EXPECT_EQ("AUTUMN CUP", t.tournamentTitle) << c.players;
    EXPECT_EQ("OAK HILL", t.courseName) << c.players;
    EXPECT_EQ(c.maxPlayers, t.maxPlayers) << c.players;
    // The tables keep the larger size while maxPlayers follows the new answer: after 8 players it
    // is 10 in tables of 125 slots.
    EXPECT_EQ(c.slotLimit, p.slotLimit) << c.players;
    // One more than slotLimit, for slot 0. Each column is checked, since one left at its old
    // length would be read past its end in the new slots.
    const std::size_t slots = static_cast<std::size_t>(c.slotLimit) + 1;
    EXPECT_EQ(slots, p.playerNumber.size()) << c.players;
    EXPECT_EQ(slots, p.holeScore.size()) << c.players;
    EXPECT_EQ(slots, p.cappedScore.size()) << c.players;
    EXPECT_EQ(slots, p.frontNine.size()) << c.players;
    EXPECT_EQ(slots, p.backNine.size()) << c.players;
    EXPECT_EQ(slots, p.grossScore.size()) << c.players;
    EXPECT_EQ(slots, p.handicap.size()) << c.players;
    EXPECT_EQ(slots, p.netScore.size()) << c.players;
    EXPECT_EQ(slots, p.classCode.size()) << c.players;
    EXPECT_EQ(slots + 1, p.playerName.size()) << c.players;
    EXPECT_EQ(7, p.playerNumber[7]) << c.players;
    EXPECT_EQ("JONES", p.playerName[7]) << c.players;
    EXPECT_EQ(5, p.holeScore[7][1]) << c.players;
    EXPECT_EQ(85, p.grossScore[7]) << c.players;
    // With 126 slots this name now belongs to an ordinary slot; growing must carry it over like
    // the others.
    EXPECT_EQ("FINAL", p.playerName[126]) << c.players;
    EXPECT_EQ(c.header, session.screens().back().at(0)) << c.players;
  }
}

// Walk-ins 16 and 17 after a setup for 12 players (15 slots): refused until
// setup is run again for 20 players, then typed at their numbers.
TEST(SetupTournamentTest, WalkInsAreTypedAfterASetupForMorePlayers) {
  ScriptedSession session;
  typeSetup(session, concat({{"CUP", "12", "COURSE", "72"}, kPars}));
  const std::vector<std::string> card = {"WALK IN", "1", "",  "5", "4", "3", "5", "4",
                                         "4",       "3", "4", "5", "4", "4", "3", "5",
                                         "4",       "4", "3", "4", "5", ""};
  // END goes back to the menu, so that the 2 typed next is read as the menu choice for setup.
  session.keyboard.type({"3", "16", "END"});
  typeSetup(session, concat({{"CUP", "20", "COURSE", "72"}, kPars}));
  // The number 16 is typed once: the second card follows the first without a number and must land
  // in slot 17.
  session.keyboard.type({"3", "16"});
  session.keyboard.type(card);
  session.keyboard.type(card);
  session.keyboard.type({"END"});
  session.run();

  const PlayerTable& p = session.program.state.players;
  EXPECT_EQ(25, p.slotLimit);
  EXPECT_EQ(16, p.playerNumber[16]);
  EXPECT_EQ(17, p.playerNumber[17]);
  EXPECT_TRUE(p.holdsCard(16));
  EXPECT_TRUE(p.holdsCard(17));
  EXPECT_EQ("WALK IN", p.playerName[17]);
  // The slot after the last card, 17 + 1.
  EXPECT_EQ(18, session.program.state.tournament.lastSlot);
}
