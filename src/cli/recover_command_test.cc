/*
 * Checks the recover command mostly through runRecover, with fake journals and a fake file system,
 * so that the journals can be compared and write errors staged. The recover helper turns one run
 * into an Outcome of status and both output texts. The journals come from the Spring Open fixture,
 * from a scripted session or from short broken texts. Arguments that the parser must refuse go
 * through runCommandLine instead.
 */
#include "cli/recover_command.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "program/journal_entry.h"
#include "testing/fake_devices.h"
#include "testing/scripted_session.h"
#include "testing/tournament_fixture.h"

namespace {

struct Outcome {
  // No run gives -1, so a status never set cannot pass for success.
  int status = -1;
  std::string out;
  std::string err;
};

Outcome recover(const RecoverOptions& options, FakeJournal& journals, FakeFileSystem& files) {
  std::ostringstream out;
  std::ostringstream err;
  // The streams are local to each call, so one run's text never mixes with another's.
  CommandStreams streams{out, err};
  Outcome run;
  run.status = runRecover(options, journals, files, streams);
  run.out = out.str();
  run.err = err.str();
  return run;
}

TEST(RecoverCommandTest, WritesTheTournamentAsASaveWould) {
  FakeJournal journals;
  journals.journals = {springOpenJournal()};
  // A copy taken before the run, to show afterwards that recovery only reads the journal.
  const std::string before = journals.journals[0];
  FakeFileSystem files;

  Outcome run = recover(RecoverOptions(), journals, files);

  EXPECT_EQ(0, run.status);
  EXPECT_EQ("RECOVERED 3 CARDS OF SPRING OPEN, LAST CARD PLAYER 4 AT 14:02:11\n", run.out);
  EXPECT_EQ("", run.err);
  EXPECT_EQ(springOpenFile(), files.files["RECOVER"]);
  EXPECT_EQ(before, journals.journals[0]);  // never changed
}

TEST(RecoverCommandTest, ACutLastEntryIsLeftOutAndSaidSo) {
  FakeJournal journals;
  std::string journal = springOpenJournal();
  // Dropping the last ten characters damages only the final entry, player 4's card, so two cards
  // remain and player 2's is the last.
  journals.journals = {journal.substr(0, journal.size() - 10)};
  FakeFileSystem files;
  RecoverOptions options;
  options.output = "DAY1";

  Outcome run = recover(options, journals, files);

  EXPECT_EQ(0, run.status);
  EXPECT_EQ("RECOVERED 2 CARDS OF SPRING OPEN, LAST CARD PLAYER 2 AT 14:02:11\n", run.out);
  EXPECT_EQ("callaway recover: .callaway.journal: the last entry, cut short, is left out\n",
            run.err);
  // DAY1 alone is written: the default name RECOVER must not appear beside it.
  EXPECT_EQ(1u, files.files.size());
}

// Its lines, as every companion command's, end before an 81st column.
TEST(RecoverCommandTest, LongLinesBreakAtEightyColumns) {
  // The title is 79 characters, so it fits a line by itself but not with the words around it.
  const std::string title =
      "THE ANNUAL CHAMPIONSHIP OF THE RIVERSIDE GOLF CLUB FOR MEMBERS AND THEIR GUESTS";
  ScriptedSession session;
  // The expected lines hold this date and time, so the clock is set before the session runs.
  session.clock.time = {2026, 12, 24, 14, 2, 11};
  std::vector<std::string> keys = springOpenKeys();
  // The title is the second thing typed; the other keys stay those of the Spring Open.
  keys[1] = title;
  session.keyboard.type(keys);
  session.run();
  FakeJournal journals;
  journals.journals = {session.journal.journals.at(0)};
  FakeFileSystem files;
  RecoverOptions list;
  list.list = true;

  struct Case {
    RecoverOptions options;
    std::string text;  // the whole line, before its breaks
  } cases[] = {
      {RecoverOptions(), "RECOVERED 3 CARDS OF " + title + ", LAST CARD PLAYER 4 AT 14:02:11"},
      {list, "1  " + title + ", 3 CARDS, LAST CARD 12-24-2026 14:02:11"},
  };
  for (const Case& c : cases) {
    Outcome run = recover(c.options, journals, files);
    EXPECT_EQ(0, run.status);
    // The first text has 132 characters and the second 122, so each needs exactly one break.
    // Without this check substr(80) could throw on a shorter text.
    ASSERT_GT(c.text.size(), 80u);
    // The break falls after column 80 even inside a word, and no character is dropped.
    EXPECT_EQ(c.text.substr(0, 80) + "\n" + c.text.substr(80) + "\n", run.out);
  }
}

TEST(RecoverCommandTest, FromAnEarlierJournalAndTheList) {
  FakeJournal journals;
  // The position in the vector is the journal's number: 0 is the current one, with only its first
  // line, 1 holds the tournament and 2 is no journal.
  journals.journals = {std::string(kJournalFirstLine), springOpenJournal(), "SPRING OPEN, 10 ,"};
  FakeFileSystem files;
  RecoverOptions list;
  list.list = true;

  Outcome listed = recover(list, journals, files);
  // A journal without a tournament and a file that is no journal are lines of the list, not
  // trouble.
  EXPECT_EQ(0, listed.status);
  EXPECT_EQ(
      "1  NO TOURNAMENT YET\n"
      "2  SPRING OPEN, 3 CARDS, LAST CARD 12-24-2026 14:02:11\n"
      "3  NOT A JOURNAL\n",
      listed.out);
  EXPECT_TRUE(files.files.empty());

  RecoverOptions from;
  // Number 2 of the list is position 1 in the vector, the Spring Open; the current journal would
  // give status 2.
  from.from = 2;
  Outcome run = recover(from, journals, files);
  EXPECT_EQ(0, run.status);
  EXPECT_EQ(springOpenFile(), files.files["RECOVER"]);
}

TEST(RecoverCommandTest, TroubleIsStatus2WithTheReason) {
  struct Case {
    const char* what;
    std::vector<std::string> journals;
    int from;
    std::string output;
    // An errno for the replacement to fail with, or 0 to let it work.
    int writeError;
    const char* err;
  } cases[] = {
      {"no journal", {}, 1, "RECOVER", 0, "callaway recover: no journal in this directory\n"},
      {"no such earlier journal",
       {"x"},
       4,
       "RECOVER",
       0,
       "callaway recover: no journal 4 (callaway recover --list shows them)\n"},
      {"not a journal",
       {"SPRING OPEN, 10 ,"},
       1,
       "RECOVER",
       0,
       "callaway recover: .callaway.journal: not a journal\n"},
      {"no tournament yet",
       {std::string(kJournalFirstLine)},
       1,
       "RECOVER",
       0,
       "callaway recover: .callaway.journal: no tournament set up or retrieved yet\n"},
      {"output over the journal",
       {springOpenJournal()},
       1,
       "./.callaway.journal",
       0,
       "callaway recover: ./.callaway.journal would replace a journal; name another file\n"},
      {"a full disk", {springOpenJournal()}, 1, "RECOVER", ENOSPC, "RECOVER: Disk full\n"},
  };
  for (const Case& c : cases) {
    FakeJournal journals;
    journals.journals = c.journals;
    FakeFileSystem files;
    // Set before the run, as the failure applies to the next replacement.
    if (c.writeError != 0) files.failNextReplace(c.writeError);
    RecoverOptions options;
    options.from = c.from;
    options.output = c.output;

    Outcome run = recover(options, journals, files);

    EXPECT_EQ(2, run.status) << c.what;
    EXPECT_EQ("", run.out) << c.what;
    EXPECT_EQ(c.err, run.err) << c.what;
    // Holds for the full disk as well: a failed replacement leaves no file behind.
    EXPECT_TRUE(files.files.empty()) << c.what;
    EXPECT_EQ(c.journals, journals.journals) << c.what;
  }
}

TEST(RecoverCommandTest, ArgumentsTheParserRefuses) {
  // In turn: --list with an output, --list with --from, a number that is zero, negative or no
  // number, a second output and an unknown option.
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{"recover", "--list", "OUT"},
                                             {"recover", "--list", "--from", "2"},
                                             {"recover", "--from", "0"},
                                             {"recover", "--from", "-1"},
                                             {"recover", "--from", "x"},
                                             {"recover", "A", "B"},
                                             {"recover", "--what"}}) {
    std::ostringstream out;
    std::ostringstream err;
    CommandStreams streams{out, err};
    EXPECT_EQ(2, runCommandLine(arguments, streams)) << arguments.back();
    EXPECT_TRUE(err.str().starts_with("usage: callaway recover")) << err.str();
    EXPECT_EQ("", out.str()) << arguments.back();
  }
  std::ostringstream out;
  std::ostringstream err;
  CommandStreams streams{out, err};
  EXPECT_EQ(0, runCommandLine({"recover", "--help"}, streams));
  EXPECT_NE(std::string::npos, out.str().find("--list")) << out.str();
}

}  // namespace
