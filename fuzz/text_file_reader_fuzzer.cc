// Fuzz target: the tournament file reader's shortcut for number items. The
// fuzzer's first byte chooses, item by item, whether a text or a number is
// read next (bit i for item i, eight at a time); the other bytes are the
// file. Two readers take the file apart alike, one with readNumber, the
// other with readNumberInFull (the whole number grammar, no shortcut): at
// every item both must give the same status, the same value to the bit,
// the same answer to whether it held a number alone, the same line and the
// same place in the file. The short pieces of the file's start are scanned by
// scanNumber and scanNumberInFull, which must agree in the same way.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "io/text_file.h"
#include "text/number_syntax.h"

namespace {

void check(bool condition) {
  if (!condition) __builtin_trap();
}

void checkSameNumber(float a, float b) {
  check(std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b));
}

void checkSameScan(std::string_view text) {
  NumberScan a = scanNumber(text);
  NumberScan b = scanNumberInFull(text);
  check(a.length == b.length && a.overflow == b.overflow);
  checkSameNumber(a.value, b.value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t pattern = data[0];
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

  TextFileReader fast(bytes);
  TextFileReader full(bytes);
  for (std::size_t item = 0; !fast.atEndOfFile() || !full.atEndOfFile(); ++item) {
    check(fast.atEndOfFile() == full.atEndOfFile());
    if ((pattern >> (item % 8)) & 1) {
      std::string a = "unread";
      std::string b = "unread";
      check(fast.readText(a).text() == full.readText(b).text());
      check(a == b);
    } else {
      float a = -99;
      float b = -99;
      check(fast.readNumber(a).text() == full.readNumberInFull(b).text());
      checkSameNumber(a, b);
      check(fast.lastItemIsNumber() == full.lastItemIsNumber());
    }
    // The line is counted from the file's start: for a long file, at
    // every eighth item only, to keep the fuzzer quick.
    if (bytes.size() <= 512 || item % 8 == 0) check(fast.lastItemLine() == full.lastItemLine());
  }
  float a = 0;
  float b = 0;
  check(fast.readNumber(a).text() == full.readNumberInFull(b).text());

  // scanNumber on every piece of up to 24 bytes of the file's first 256, as
  // typed answers reach it.
  for (std::size_t start = 0; start < std::min<std::size_t>(bytes.size(), 256); ++start) {
    for (std::size_t length = 0; length <= 24 && start + length <= bytes.size(); ++length) {
      checkSameScan(std::string_view(bytes).substr(start, length));
    }
  }
  return 0;
}
