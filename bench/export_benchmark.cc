// The results page and the spreadsheet file of large tournament files: the
// bytes alone, from a file already read (bench/export_benchmark.sh times
// the whole command on the disk). Also the size of a 250-player day's page.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "export/results_csv.h"
#include "export/results_page.h"
#include "model/holes.h"
#include "storage/tournament_file.h"
#include "testing/test_cards.h"

namespace {

// `players` cards in four classes, with scores from 3 to 8 a hole so that
// nets repeat and the tie-breaks have work, and names that need escaping.
TournamentFile bigTournament(int players) {
  std::vector<PlayerRecord> records;
  records.reserve(static_cast<std::size_t>(players));
  for (int p = 1; p <= players; ++p) {
    std::string holes;
    for (int h = 1; h <= kHoles; ++h) holes += static_cast<char>('3' + (p * 7 + h * h) % 6);
    std::string name = "PLAYER " + std::to_string(p) + (p % 10 == 0 ? " & SON" : "");
    records.push_back(cardRecord(static_cast<float>(p), name, static_cast<float>(p % 4 + 1), holes,
                                 static_cast<float>(p % 30)));
  }
  return testTournament(std::move(records));
}

void BM_ResultsPage(benchmark::State& bench) {
  TournamentFile file = bigTournament(static_cast<int>(bench.range(0)));
  PageOptions options;
  options.dateText = "24 December 2026";
  std::size_t bytes = 0;
  for (auto _ : bench) {
    std::string page = resultsPage(file, options);
    bytes = page.size();
    benchmark::DoNotOptimize(page);
  }
  bench.counters["page_bytes"] = static_cast<double>(bytes);
  bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations() * bytes));
  bench.SetItemsProcessed(bench.iterations() * bench.range(0));
}
BENCHMARK(BM_ResultsPage)->Arg(250)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ResultsCsv(benchmark::State& bench) {
  TournamentFile file = bigTournament(static_cast<int>(bench.range(0)));
  std::size_t bytes = 0;
  for (auto _ : bench) {
    std::string csv = resultsCsv(file, TieBreak::kCountback);
    bytes = csv.size();
    benchmark::DoNotOptimize(csv);
  }
  bench.counters["csv_bytes"] = static_cast<double>(bytes);
  bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations() * bytes));
  bench.SetItemsProcessed(bench.iterations() * bench.range(0));
}
BENCHMARK(BM_ResultsCsv)->Arg(250)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
