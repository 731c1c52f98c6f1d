// results, check and compare of large tournament files, from the file's
// bytes to the lines shown, as the commands run them (the disk aside).
#include <benchmark/benchmark.h>

#include <string>

#include "check/check_cards.h"
#include "compare/compare_files.h"
#include "io/text_file.h"
#include "model/holes.h"
#include "model/state.h"
#include "results/results_text.h"
#include "scoring/callaway.h"
#include "storage/tournament_file.h"

namespace {

// The bytes of a tournament of `players` cards, numbers 1 up, all classes,
// scores that vary from card to card (so that nets tie and countback
// works), each handicap as score entry computes it. `typo` changes a hole
// of every hundredth card, as a second typing would.
std::string tournamentBytes(int players, bool typo = false) {
  State state;
  Tournament& t = state.tournament;
  t.tournamentTitle = "SPRING OPEN";
  t.courseName = "RIVERSIDE";
  t.coursePar = 72;
  const float pars[] = {4, 4, 3, 5, 4, 4, 3, 4, 5};
  for (int h = 1; h <= kHoles; ++h) t.holePar[h] = pars[(h - 1) % 9];
  t.maxPlayers = static_cast<float>(players + 1);
  allocateTables(t, state.players);
  PlayerTable& p = state.players;
  for (int s = 1; s <= players; ++s) {
    p.playerNumber[s] = static_cast<float>(s);
    p.playerName[s] = "PLAYER NUMBER " + std::to_string(s);
    p.classCode[s] = static_cast<float>(s % 4 + 1);
    for (int h = 1; h <= kHoles; ++h) {
      p.holeScore[s][h] = t.holePar[h] + static_cast<float>((s * 7 + h * 3 + s / 5) % 4);
    }
    if (typo && s % 100 == 0) p.holeScore[s][7] += 1;
    p.frontNine[s] = 0;
    p.backNine[s] = 0;
    for (int h = 1; h <= 9; ++h) p.frontNine[s] += p.holeScore[s][h];
    for (int h = 10; h <= kHoles; ++h) p.backNine[s] += p.holeScore[s][h];
    p.grossScore[s] = p.frontNine[s] + p.backNine[s];
    CallawayResult r = computeCallaway(p.holeScore[s], t.holePar, t.coursePar, p.grossScore[s]);
    p.handicap[s] = r.handicap;
    p.netScore[s] = r.netScore;
  }
  t.lastSlot = static_cast<float>(players);
  TextFileWriter writer;
  writeTournament(writer.device(), t, p);
  return writer.bytes();
}

TournamentFile read(const std::string& bytes, benchmark::State& bench) {
  TournamentFile file;
  if (!readTournament(bytes, file).isOk()) bench.SkipWithError("file did not read");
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
