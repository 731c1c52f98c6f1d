// Writing on the output devices: the column count by characters for every
// byte the program shows, prints or stores, on plain ASCII and on names
// with accented letters.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "io/output_device.h"

namespace {

// Takes the bytes and keeps nothing, so that only the device is measured.
class NullSink : public ByteSink {
 public:
  IoStatus write(std::string_view bytes) override {
    benchmark::DoNotOptimize(bytes.data());
    return IoStatus::ok();
  }
};

// A tournament file record, and a listing line with accented names.
constexpr std::string_view kAsciiLine =
    " 12 ,\"SMITH, JOHN\", 1 , 5 , 4 , 6 , 5 , 4 , 4 , 5 , 6 , 5 , 4 , 6 , 5 , 5 , 5 , 4 ";
constexpr std::string_view kAccentedLine =
    "  2    JOS\xc3\x89 M\xc3\x9cLLER-GARC\xc3\x8d"
    "A   5   4   6   5   5   5   4   6   5"
    "   NGUY\xe1\xbb\x84N TH\xe1\xbb\x8a   5   4   6";

void writeLines(benchmark::State& state, DeviceKind kind, std::string_view line) {
  NullSink sink;
  OutputDevice device(kind, sink);
  for (auto _ : state) {
    device.write(line);
    device.endLine();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * line.size()));
}

void BM_FileAscii(benchmark::State& state) { writeLines(state, DeviceKind::kFile, kAsciiLine); }
void BM_PrinterAscii(benchmark::State& state) {
  writeLines(state, DeviceKind::kPrinter, kAsciiLine);
}
void BM_PrinterAccented(benchmark::State& state) {
  writeLines(state, DeviceKind::kPrinter, kAccentedLine);
}
BENCHMARK(BM_FileAscii);
BENCHMARK(BM_PrinterAscii);
BENCHMARK(BM_PrinterAccented);

}  // namespace
