// A whole tournament day played on the built program, twice started in one
// directory, against golden files in testdata/day:
//   run1_keys.txt  setup for 40 players, every card with its corrections, a
//                  number skipped and typed late, END and entry resumed, the
//                  backups 20 and 40, a card typed again, the save DAY1, exit;
//   run2_keys.txt  a new start: retrieve DAY1, the players on the screen and
//                  on the printer, the final report, exit;
//   run1_screen.txt, run2_screen.txt  what each run writes on its screen;
//   20, 40, DAY1   the tournament files after the first run;
//   PRINTER.TXT    what the second run prints.
// Screens and printout hold the real clock's date and time, and the second
// screen the work directory and its free space; those are put in as
// placeholders before the comparison, everything else is compared whole.
//
// To make the golden files again on purpose (after a change to what the
// program shows), run
//   CALLAWAY_REGENERATE_DAY=1 build/callaway_e2e_tests --gtest_filter='TournamentDay*'
// and check every changed line by hand before committing them. CI never sets
// the variable.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/program_process.h"

namespace {

namespace fs = std::filesystem;

fs::path dayFile(const std::string& name) {
  return fs::path(CALLAWAY_SOURCE_DIR) / "e2e/testdata/day" / name;
}

void writeBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

bool regenerating() {
  const char* value = std::getenv("CALLAWAY_REGENERATE_DAY");
  return value != nullptr && std::string(value) == "1";
}

std::vector<std::string> splitLines(const std::string& text, const std::string& end) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t at = text.find(end); at != std::string::npos; at = text.find(end, from)) {
    lines.push_back(text.substr(from, at - from));
    from = at + end.size();
  }
  lines.push_back(text.substr(from));
  return lines;
}

std::string joinLines(const std::vector<std::string>& lines, const std::string& end) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i == 0 ? "" : end) + lines[i];
  return text;
}

// The date and time texts the program showed, taken out of its output.
struct ClockTexts {
  std::vector<std::string> dates;
  std::vector<std::string> times;
};

// Whether `text` has the shape given: each "#" a digit, every other
// character itself.
bool hasShape(std::string_view text, std::string_view shape) {
  if (text.size() != shape.size()) return false;
  for (std::size_t i = 0; i < shape.size(); ++i) {
    bool digit = text[i] >= '0' && text[i] <= '9';
    if (shape[i] == '#' ? !digit : text[i] != shape[i]) return false;
  }
  return true;
}

// The screen with the date and time of every SELECTION MENU line, the work
// directory's line and the free space of the directory listing put in as
// placeholders.
std::string maskScreen(const std::string& screen, const std::string& directory, ClockTexts& seen) {
  constexpr std::string_view kMenuLine = "SELECTION MENU              ##-##-####    ##:##:##";
  constexpr std::string_view kFreeEnd = " Bytes free";
  std::vector<std::string> lines = splitLines(screen, "\n");
  for (std::string& line : lines) {
    if (hasShape(line, kMenuLine)) {
      seen.dates.push_back(line.substr(28, 10));
      seen.times.push_back(line.substr(42, 8));
      line = "SELECTION MENU              mm-dd-yyyy    hh:mm:ss";
    } else if (line.size() > 1 + kFreeEnd.size() && line.starts_with(' ') &&
               line.ends_with(kFreeEnd) &&
               hasShape(line.substr(1, line.size() - 1 - kFreeEnd.size()),
                        std::string(line.size() - 1 - kFreeEnd.size(), '#'))) {
      line = " <free> Bytes free";
    } else if (line == directory) {
      line = "<work directory>";
    }
  }
  return joinLines(lines, "\n");
}

// The printout with the date at the end of each title line (" ON " and the
// date) put in as a placeholder.
std::string maskPrinter(const std::string& printed, ClockTexts& seen) {
  constexpr std::string_view kTitleEnd = " ON ##-##-####";
  std::vector<std::string> lines = splitLines(printed, "\r\n");
  for (std::string& line : lines) {
    if (line.size() >= kTitleEnd.size() &&
        hasShape(std::string_view(line).substr(line.size() - kTitleEnd.size()), kTitleEnd)) {
      seen.dates.push_back(line.substr(line.size() - 10));
      line.replace(line.size() - 10, 10, "mm-dd-yyyy");
    }
  }
  return joinLines(lines, "\r\n");
}

std::string clockText(std::time_t at, const char* format) {
  std::tm local{};
  ::localtime_r(&at, &local);
  char text[16];
  std::strftime(text, sizeof text, format, &local);
  return text;
}

// Compares whole texts; a difference is reported by its first line, in
// place of the whole file.
void expectSameText(const std::string& name, const std::string& expected,
                    const std::string& actual) {
  if (expected == actual) return;
  std::vector<std::string> want = splitLines(expected, "\n");
  std::vector<std::string> got = splitLines(actual, "\n");
  std::size_t line = 0;
  while (line < want.size() && line < got.size() && want[line] == got[line]) ++line;
  std::ostringstream where;
  where << name << " differs from line " << line + 1 << " (of " << want.size() << " expected, "
        << got.size() << " written)\n  expected: "
        << (line < want.size() ? "\"" + want[line] + "\"" : "(nothing)")
        << "\n  written:  " << (line < got.size() ? "\"" + got[line] + "\"" : "(nothing)");
  ADD_FAILURE() << where.str();
}

TEST(TournamentDayTest, FortyPlayersScoredSavedThenRetrievedListedAndReported) {
  WorkDirectory directory;
  ASSERT_FALSE(directory.path().empty());
  std::string workPath = fs::canonical(directory.path()).string();
  std::string keys1 = fileBytes(dayFile("run1_keys.txt").string());
  std::string keys2 = fileBytes(dayFile("run2_keys.txt").string());
  ASSERT_FALSE(keys1.empty());
  ASSERT_FALSE(keys2.empty());
  std::time_t startedAt = std::time(nullptr);

  PipedRun first = runPiped({}, keys1, directory.path());
  ASSERT_TRUE(exitedWith(first.status, 0)) << first.status;
  EXPECT_EQ("", first.err);
  // The three saves and the run's journal, nothing else: no temporary file
  // left, nothing printed.
  const std::set<std::string> saves{"20", "40", "DAY1"};
  ASSERT_EQ((std::set<std::string>{".callaway.journal", "20", "40", "DAY1"}),
            namesIn(directory.path()));
  std::vector<std::pair<std::string, std::string>> written;
  for (const std::string& name : saves) {
    written.emplace_back(name, fileBytes((fs::path(directory.path()) / name).string()));
  }

  PipedRun second = runPiped({}, keys2, directory.path());
  std::time_t endedAt = std::time(nullptr);
  ASSERT_TRUE(exitedWith(second.status, 0)) << second.status;
  EXPECT_EQ("", second.err);
  // The second run's retrieve started its own journal; the first run's is kept.
  EXPECT_EQ((std::set<std::string>{".callaway.journal", ".callaway.journal.1", "20", "40", "DAY1",
                                   "PRINTER.TXT"}),
            namesIn(directory.path()));
  // Retrieving, listing and reporting leave the tournament files alone.
  for (const auto& [name, bytes] : written) {
    EXPECT_TRUE(bytes == fileBytes((fs::path(directory.path()) / name).string())) << name;
  }

  ClockTexts seen;
  written.emplace_back("run1_screen.txt", maskScreen(first.out, workPath, seen));
  written.emplace_back("run2_screen.txt", maskScreen(second.out, workPath, seen));
  written.emplace_back(
      "PRINTER.TXT",
      maskPrinter(fileBytes((fs::path(directory.path()) / "PRINTER.TXT").string()), seen));

  if (regenerating()) {
    for (const auto& [name, bytes] : written) writeBytes(dayFile(name), bytes);
    GTEST_SKIP() << "wrote the golden files in " << dayFile("").string()
                 << "; check them by hand before committing";
  }
  for (const auto& [name, bytes] : written) {
    ASSERT_TRUE(fs::exists(dayFile(name))) << name;
    expectSameText(name, fileBytes(dayFile(name).string()), bytes);
  }

  // The placeholders stood for the real clock: today's date (either side of a
  // midnight during the test) and a time while the runs went on. The time's
  // seconds are rounded, so it can be up to a second past the end.
  // Every menu's line was one of them, and the two printed titles.
  std::size_t menus = 0;
  for (const std::string* out : {&first.out, &second.out}) {
    for (const std::string& line : splitLines(*out, "\n"))
      menus += line.starts_with("SELECTION MENU");
  }
  EXPECT_EQ(menus, seen.times.size());
  EXPECT_EQ(menus + 2, seen.dates.size());
  std::set<std::string> today{clockText(startedAt, "%m-%d-%Y"), clockText(endedAt, "%m-%d-%Y")};
  for (const std::string& date : seen.dates) EXPECT_EQ(1u, today.count(date)) << date;
  std::string earliest = clockText(startedAt, "%H:%M:%S");
  std::string latest = clockText(endedAt + 1, "%H:%M:%S");
  if (today.size() == 1 && earliest <= latest) {  // no midnight in between
    for (const std::string& time : seen.times) {
      EXPECT_TRUE(earliest <= time && time <= latest) << earliest << " " << time << " " << latest;
    }
  }
}

}  // namespace
