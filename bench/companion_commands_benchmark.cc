// results, check and compare of large tournament files, from the file's
// bytes to the lines shown, as the commands run them (the disk aside).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "check/check_cards.h"
#include "cli/command_input.h"
#include "compare/compare_files.h"
#include "io/text_file.h"
#include "model/holes.h"
#include "model/state.h"
#include "results/results_text.h"
#include "scoring/callaway.h"
#include "storage/tournament_file.h"
#include "testing/tournament_fixture.h"

namespace {

// The bytes of a tournament of `players` cards, numbers 1 up, all classes,
// scores that vary from card to card (so that nets tie and countback
// works), each handicap as score entry computes it. `typo` changes a hole
// of every hundredth card, as a second typing would.
std::string tournamentBytes(int players, bool typo = false) {
  State state;
  makeTournament(state, "SPRING OPEN", "RIVERSIDE", players);
  const Tournament& t = state.tournament;
  for (int s = 1; s <= players; ++s) {
    HoleScores scores{};
    for (int h = 1; h <= kHoles; ++h) {
      scores[h] = t.holePar[h] + static_cast<float>((s * 7 + h * 3 + s / 5) % 4);
    }
    if (typo && s % 100 == 0) scores[7] += 1;
    SampleCard card{s, "PLAYER NUMBER " + std::to_string(s), static_cast<float>(s % 4 + 1), {}, 0};
    std::copy(scores.begin() + 1, scores.end(), card.holes.begin());
    card.handicap = computeCallaway(scores, t.holePar, t.coursePar, card.grossScore()).handicap;
    putCard(state.players, card);
  }
  state.tournament.lastSlot = static_cast<float>(players);
  TextFileWriter writer;
  writeTournament(writer.device(), state.tournament, state.players);
  return writer.bytes();
}

TournamentFile read(const std::string& bytes, benchmark::State& bench) {
  TournamentFile file;
  if (!parseTournament(bytes, file).isOk()) bench.SkipWithError("file did not read");
  return file;
}

void BM_Results(benchmark::State& bench) {
  const std::string bytes = tournamentBytes(static_cast<int>(bench.range(0)));
  for (auto _ : bench) {
    std::vector<std::string> lines = resultsText(read(bytes, bench), StandingsOptions{});
    benchmark::DoNotOptimize(lines.data());
  }
  bench.SetItemsProcessed(bench.iterations() * bench.range(0));
}

void BM_Check(benchmark::State& bench) {
  const std::string bytes = tournamentBytes(static_cast<int>(bench.range(0)));
  for (auto _ : bench) {
    CheckReport report = checkCards(read(bytes, bench));
    if (report.problems != 0) bench.SkipWithError(report.lines.front().c_str());
    benchmark::DoNotOptimize(report.lines.data());
  }
  bench.SetItemsProcessed(bench.iterations() * bench.range(0));
}

void BM_Compare(benchmark::State& bench) {
  int players = static_cast<int>(bench.range(0));
  const std::string first = tournamentBytes(players);
  const std::string second = tournamentBytes(players, true);
  for (auto _ : bench) {
    CompareReport report = compareFiles(read(first, bench), "A", read(second, bench), "B");
    if (report.differences == 0) bench.SkipWithError("the typing slips were not found");
    benchmark::DoNotOptimize(report.lines.data());
  }
  bench.SetItemsProcessed(bench.iterations() * bench.range(0));
}

// The file named by the environment variable `name` (a file of
// bench/tournament_file.py), read once.
std::optional<TournamentFile> benchFile(const char* name, benchmark::State& bench) {
  const char* path = std::getenv(name);
  if (path == nullptr) {
    bench.SkipWithError((std::string(name) + " names no tournament file").c_str());
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  TournamentFile file;
  if (!in || !parseTournament(bytes, file).isOk()) {
    bench.SkipWithError((std::string(path) + " did not read").c_str());
    return std::nullopt;
  }
  return file;
}

// check's own part on the file that companion_commands.py times
// (CALLAWAY_BENCH_FILE): from the loaded file to its lines on the
// command's own screen (ScreenLines) on /dev/null, shown as they are found.
void BM_CheckOfLoadedFile(benchmark::State& bench) {
  std::optional<TournamentFile> file = benchFile("CALLAWAY_BENCH_FILE", bench);
  if (!file) return;
  std::ofstream null("/dev/null");
  for (auto _ : bench) {
    ScreenLines screen(null);
    checkCards(*file, {}, [&](std::string_view line) { screen.show(line); });
  }
}

// compare's own part on the two files companion_commands.py times
// (CALLAWAY_BENCH_FILE and its second typing CALLAWAY_BENCH_FILE_B).
void BM_CompareOfLoadedFiles(benchmark::State& bench) {
  std::optional<TournamentFile> a = benchFile("CALLAWAY_BENCH_FILE", bench);
  std::optional<TournamentFile> b = benchFile("CALLAWAY_BENCH_FILE_B", bench);
  if (!a || !b) return;
  std::ofstream null("/dev/null");
  for (auto _ : bench) {
    ScreenLines screen(null);
    for (const std::string& line : compareFiles(*a, "DAY", *b, "DAYB").lines) screen.show(line);
  }
}

BENCHMARK(BM_Results)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Check)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Compare)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckOfLoadedFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompareOfLoadedFiles)->Unit(benchmark::kMillisecond);

}  // namespace
