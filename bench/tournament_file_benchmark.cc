// Save and retrieve of large tournaments: the file's bytes alone, the whole
// dialogues on the in-memory devices, and the card journal's entry of a
// retrieve.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "io/text_file.h"
#include "model/holes.h"
#include "platform/posix_file_system.h"
#include "program/journal_entry.h"
#include "storage/read_tournament_file.h"
#include "storage/retrieve_tournament.h"
#include "storage/save_tournament.h"
#include "storage/tournament_file.h"
#include "testing/scripted_session.h"
#include "testing/tournament_fixture.h"

namespace {

// A tournament of `players` scored cards in slots 1 up, with room for the
// closing record a retrieve loads after them.
void fillTournament(State& state, int players) {
  makeTournament(state, "SPRING OPEN", "RIVERSIDE", players);
  for (int s = 1; s <= players; ++s) {
    SampleCard card{
        s, "PLAYER NUMBER " + std::to_string(s), static_cast<float>(s % 4 + 1), {}, 12.5f};
    for (int h = 1; h <= kHoles; ++h) card.holes[h - 1] = static_cast<float>(3 + (s + h) % 5);
    putCard(state.players, card);
  }
  state.tournament.lastSlot = static_cast<float>(players);
}

// The bytes that saving `state` writes.
std::string savedBytes(const State& state) {
  TextFileWriter writer;
  writeTournament(writer.device(), state.tournament, state.players);
  return writer.bytes();
}

void BM_WriteBytes(benchmark::State& bench) {
  State state;
  fillTournament(state, static_cast<int>(bench.range(0)));
  std::size_t bytes = 0;
  for (auto _ : bench) {
    std::string written = savedBytes(state);
    bytes = written.size();
    benchmark::DoNotOptimize(written);
  }
  bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations() * bytes));
  bench.SetItemsProcessed(bench.iterations() * bench.range(0));
}

void BM_ParseBytes(benchmark::State& bench) {
  State state;
  fillTournament(state, static_cast<int>(bench.range(0)));
  const std::string bytes = savedBytes(state);
  for (auto _ : bench) {
    TournamentFile file;
    if (!parseTournament(bytes, file).isOk()) bench.SkipWithError("file did not read");
    benchmark::DoNotOptimize(file.records.data());
  }
  bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations() * bytes.size()));
  bench.SetItemsProcessed(bench.iterations() * bench.range(0));
}

// What every companion command does first: the file read from the disk
// (from the page cache after the first time) and parsed, checking its
// shape. The file is written in the temporary directory (TMPDIR).
void BM_ReadTournamentFile(benchmark::State& bench) {
  State state;
  fillTournament(state, static_cast<int>(bench.range(0)));
  const std::string bytes = savedBytes(state);
  std::string directory = (std::filesystem::temp_directory_path() / "callaway-bench-XXXXXX");
  if (::mkdtemp(directory.data()) == nullptr) {
    bench.SkipWithError("no temporary directory");
    return;
  }
  const std::string name = directory + "/BENCH";
  std::ofstream(name, std::ios::binary) << bytes;
  PosixFileSystem files;
  std::size_t records = 0;
  for (auto _ : bench) {
    TournamentFile file;
    if (!readTournamentFile(files, name, file).isOk()) bench.SkipWithError("file did not read");
    records = file.records.size();
    benchmark::DoNotOptimize(file.records.data());
  }
  std::filesystem::remove_all(directory);
  if (records != static_cast<std::size_t>(bench.range(0)) + 1) {
    bench.SkipWithError("records missing");
  }
  bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations() * bytes.size()));
  bench.SetItemsProcessed(bench.iterations() * bench.range(0));
}

// The first save of a run: every record is formatted.
void BM_FirstSaveDialogue(benchmark::State& bench) {
  ScriptedSession session;
  fillTournament(session.program.state, static_cast<int>(bench.range(0)));
  for (auto _ : bench) {
    bench.PauseTiming();
    session.program.savedRecords = SavedRecords{};
    session.files.files.clear();
    session.keyboard.type({"BENCH"});
    bench.ResumeTiming();
    saveTournament(session.program);
  }
  if (session.files.files["BENCH"] != savedBytes(session.program.state)) {
    bench.SkipWithError("saved file differs");
  }
  bench.SetItemsProcessed(bench.iterations() * bench.range(0));
}

// A save repeated with nothing changed since the one before, and one after
// a new card in every 20th slot (the automatic backup's pace).
void BM_RepeatedSaveDialogue(benchmark::State& bench) {
  ScriptedSession session;
  int players = static_cast<int>(bench.range(0));
  fillTournament(session.program.state, players);
  session.keyboard.type({"BENCH"});
  saveTournament(session.program);
  PlayerTable& p = session.program.state.players;
  for (auto _ : bench) {
    if (bench.range(1) != 0) {
      bench.PauseTiming();
      for (int s = 1; s <= players; s += 20) {
        p.grossScore[s] += 1;
        p.changes.mark(s);
      }
      bench.ResumeTiming();
    }
    session.keyboard.type({"BENCH"});
    saveTournament(session.program);
  }
  if (session.files.files["BENCH"] != savedBytes(session.program.state)) {
    bench.SkipWithError("saved file differs");
  }
  bench.SetItemsProcessed(bench.iterations() * bench.range(0));
}

// What a save computes before its system calls: the pieces of the file
// after `changed` cards have changed (spread over the whole tournament),
// taken from the blocks the save before kept; 20 is the automatic
// backup's pace.
void BM_SavePieces(benchmark::State& bench) {
  State state;
  int players = static_cast<int>(bench.range(0));
  int changed = static_cast<int>(bench.range(1));
  fillTournament(state, players);
  SavedRecords memo;
  std::string head;
  std::string tail;
  savedFilePieces(state.tournament, state.players, memo, head, tail);
  std::size_t pieces = 0;
  for (auto _ : bench) {
    for (int i = 0; i < changed; ++i) {
      int s = 1 + static_cast<int>(static_cast<long long>(i) * players / changed);
      state.players.handicap[s] += 1;
      state.players.changes.mark(s);
    }
    std::vector<std::string_view> written =
        savedFilePieces(state.tournament, state.players, memo, head, tail);
    pieces = written.size();
    benchmark::DoNotOptimize(written.data());
  }
  std::string joined;
  for (std::string_view piece :
       savedFilePieces(state.tournament, state.players, memo, head, tail)) {
    joined.append(piece);
  }
  if (joined != savedBytes(state)) bench.SkipWithError("saved file differs");
  bench.counters["pieces"] = static_cast<double>(pieces);
}

void BM_RetrieveDialogue(benchmark::State& bench) {
  int players = static_cast<int>(bench.range(0));
  ScriptedSession session;
  fillTournament(session.program.state, players);
  session.files.files["BENCH"] = savedBytes(session.program.state);
  for (auto _ : bench) {
    session.keyboard.type({"BENCH"});
    retrieveTournament(session.program);
  }
  if (session.program.state.tournament.lastSlot != static_cast<float>(players + 1)) {
    bench.SkipWithError("file was not retrieved");
  }
  bench.SetItemsProcessed(bench.iterations() * bench.range(0));
}

// The card journal's entry of a retrieve alone: the whole tournament in
// the journal's own format, composed from the tables.
void BM_RetrieveJournalEntry(benchmark::State& bench) {
  State state;
  fillTournament(state, static_cast<int>(bench.range(0)));
  std::size_t bytes = 0;
  for (auto _ : bench) {
    std::string entry;
    appendJournalEntry(entry, state, JournalChange::tournament("BENCH"), "12-22-2026", "14:05:09");
    bytes = entry.size();
    benchmark::DoNotOptimize(entry.data());
  }
  bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations() * bytes));
  bench.SetItemsProcessed(bench.iterations() * bench.range(0));
}

BENCHMARK(BM_WriteBytes)->Arg(250)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseBytes)->Arg(250)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadTournamentFile)->Arg(250)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstSaveDialogue)->Arg(250)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepeatedSaveDialogue)
    ->ArgNames({"players", "changed"})
    ->Args({250, 0})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SavePieces)
    ->ArgNames({"players", "changed"})
    ->Args({250, 0})
    ->Args({250, 20})
    ->Args({100000, 0})
    ->Args({100000, 20})
    ->Args({100000, 5000})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RetrieveDialogue)->Arg(250)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RetrieveJournalEntry)->Arg(250)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
