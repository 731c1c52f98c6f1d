// Fuzz target: the whole program in memory, its keyboard input the fuzzer's
// bytes, line by line. Whatever is typed, the run must end (the input runs
// out) without a crash, a hang or a read outside a table.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "testing/scripted_session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ScriptedSession session;
  session.keyboard.typeBytes(std::string_view(reinterpret_cast<const char*>(data), size));
  int status = session.run();
  if (status != 0) __builtin_trap();
  return 0;
}
