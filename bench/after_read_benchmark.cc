// What the results, export and prizes commands do after the tournament
// file is read: the standings, the results text as the screen takes it, the
// results page with the default prize list, the spreadsheet file, the
// prize list as text. The file is CALLAWAY_BENCH_FILE when that is set (as
// bench/tournament_file.py writes one), else 100,000 generated cards; the
// commands' whole runs beside the csv read are bench/companion_commands.py.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "export/results_csv.h"
#include "export/results_page.h"
#include "io/output_device.h"
#include "model/holes.h"
#include "prizes/prize_allocation.h"
#include "prizes/prize_terms.h"
#include "prizes/prize_text.h"
#include "results/results_text.h"
#include "results/standings.h"
#include "storage/tournament_file.h"
#include "testing/test_cards.h"

namespace {

// 100,000 cards in four classes, scores par to three over as
// bench/tournament_file.py draws them (here from the player number), the
// handicap about four fifths of the strokes over par.
TournamentFile generatedTournament() {
  constexpr int kPlayers = 100000;
  std::vector<PlayerRecord> records;
  records.reserve(kPlayers);
  const int pars[kHoles] = {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5};
  const int over[9] = {-1, 0, 0, 0, 1, 1, 1, 2, 3};
  for (int p = 1; p <= kPlayers; ++p) {
    std::string holes;
    int strokes = 0;
    unsigned draw = static_cast<unsigned>(p) * 2654435761u;
    for (int h = 0; h < kHoles; ++h) {
      draw = draw * 1103515245u + 12345u;
      int score = pars[h] + over[(draw >> 16) % 9];
      strokes += score;
      holes += static_cast<char>('0' + score);
    }
    records.push_back(cardRecord(static_cast<float>(p), "PLAYER " + std::to_string(p),
                                 static_cast<float>(p % 4 + 1), holes,
                                 static_cast<float>((strokes - 72) * 4 / 5)));
  }
  return testTournament(std::move(records));
}

// The screen as a command shows its lines on standard output, its bytes
// counted and let go.
class Screen {
 public:
  Screen() : screen_(DeviceKind::kScreen, sink_) {}
  void show(std::string_view line) {
    screen_.write(line);
    screen_.endLine();
  }
  std::size_t bytes() {
    screen_.flush();
    return sink_.bytes;
  }

 private:
  struct Sink : ByteSink {
    IoStatus write(std::string_view data) override {
      bytes += data.size();
      return IoStatus::ok();
    }
    std::size_t bytes = 0;
  } sink_;
  OutputDevice screen_;
};

const TournamentFile& benchFile() {
  static const TournamentFile file = [] {
    const char* name = std::getenv("CALLAWAY_BENCH_FILE");
    if (name == nullptr) return generatedTournament();
    std::ifstream in(name, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    TournamentFile read;
    if (!parseTournament(bytes, read).isOk()) std::abort();
    return read;
  }();
  return file;
}

void BM_Standings(benchmark::State& bench) {
  const TournamentFile& file = benchFile();
  for (auto _ : bench) {
    Standings standings = computeStandings(file, StandingsOptions{});
    benchmark::DoNotOptimize(standings.blocks.data());
  }
}
BENCHMARK(BM_Standings)->Unit(benchmark::kMillisecond);

// The lines on their way to the screen as they are made, as `callaway
// results` shows them.
void BM_ResultsCommandAfterRead(benchmark::State& bench) {
  const TournamentFile& file = benchFile();
  for (auto _ : bench) {
    Screen screen;
    resultsText(file, StandingsOptions{}, [&screen](std::string_view line) { screen.show(line); });
    benchmark::DoNotOptimize(screen.bytes());
  }
}
BENCHMARK(BM_ResultsCommandAfterRead)->Unit(benchmark::kMillisecond);

void BM_ExportPageAfterRead(benchmark::State& bench) {
  const TournamentFile& file = benchFile();
  PageOptions options;
  options.dateText = "24 December 2026";
  options.prizeTerms = defaultPrizeTerms();
  for (auto _ : bench) {
    std::string page = resultsPage(file, options);
    benchmark::DoNotOptimize(page.data());
  }
}
BENCHMARK(BM_ExportPageAfterRead)->Unit(benchmark::kMillisecond);

void BM_ExportCsvAfterRead(benchmark::State& bench) {
  const TournamentFile& file = benchFile();
  for (auto _ : bench) {
    std::string csv = resultsCsv(file, TieBreak::kCountback);
    benchmark::DoNotOptimize(csv.data());
  }
}
BENCHMARK(BM_ExportCsvAfterRead)->Unit(benchmark::kMillisecond);

void BM_PrizesCommandAfterRead(benchmark::State& bench) {
  const TournamentFile& file = benchFile();
  PrizeTerms terms = defaultPrizeTerms();
  for (auto _ : bench) {
    PrizeList list = allocatePrizes(file, terms);
    Screen screen;
    for (const std::string& line : prizeText(file, terms, list)) screen.show(line);
    benchmark::DoNotOptimize(screen.bytes());
  }
}
BENCHMARK(BM_PrizesCommandAfterRead)->Unit(benchmark::kMillisecond);

}  // namespace
