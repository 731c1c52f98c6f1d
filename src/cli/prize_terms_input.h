// The club's terms for the commands that give or check prizes: the file
// named by --terms, else PRIZES.toml in the current directory, else the
// default terms.
#ifndef CALLAWAY_CLI_PRIZE_TERMS_INPUT_H_
#define CALLAWAY_CLI_PRIZE_TERMS_INPUT_H_

#include <optional>
#include <ostream>
#include <string>

#include "io/devices.h"
#include "prizes/prize_terms.h"

namespace CLI {
class App;
}  // namespace CLI

// The terms and where they came from.
struct LoadedTerms {
  PrizeTerms terms;
  // The file read ("PRIZES.toml", or the --terms name); empty for the
  // default terms.
  std::string fileName;
};

// Reads the terms file `name` through `files`; without a name, kPrizeTermsFileName
// when that file exists, else gives defaultPrizeTerms(). A file that cannot
// be read gives nothing and "NAME: error text" on `err`; a fault in it
// gives nothing and "NAME:LINE: message".
std::optional<LoadedTerms> loadPrizeTerms(FileSystem& files, const std::optional<std::string>& name,
                                          std::ostream& err);
// The same on the real file system.
std::optional<LoadedTerms> loadPrizeTerms(const std::optional<std::string>& name,
                                          std::ostream& err);

// Adds `--terms TERMS` to `command`, storing the name in `name`.
void addTermsOption(CLI::App& command, std::optional<std::string>& name);

#endif  // CALLAWAY_CLI_PRIZE_TERMS_INPUT_H_
