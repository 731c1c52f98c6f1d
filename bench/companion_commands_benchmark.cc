// results, check and compare of large tournament files, from the file's
// bytes to the lines shown, as the commands run them (the disk aside).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "check/check_cards.h"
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

BENCHMARK(BM_Results)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Check)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Compare)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
