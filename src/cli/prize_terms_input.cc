/*
 * Picks the terms for a competition, reads them through a FileSystem and parses them, with any
 * trouble told on `err`. The shorter overload supplies a PosixFileSystem and hands over to the
 * other, so both follow the same rules.
 */
#include "cli/prize_terms_input.h"

#include <CLI/CLI.hpp>

#include "io/file_errors.h"
#include "platform/posix_file_system.h"

std::optional<LoadedTerms> loadPrizeTerms(FileSystem& files, const std::optional<std::string>& name,
                                          std::ostream& err) {
  LoadedTerms loaded;
  loaded.fileName = name ? *name : std::string(kPrizeTermsFileName);
  std::string bytes;
  IoStatus status = files.readFile(loaded.fileName, bytes);
  // Only a missing default file leads to the default terms: a file named by the caller must exist,
  // and a PRIZES.toml that is there but cannot be read is an error.
  if (!name && !status.isOk() && status.text() == kFileNotFound) {
    loaded.terms = defaultPrizeTerms();
    loaded.fileName.clear();
    return loaded;
  }
  if (!status.isOk()) {
    err << loaded.fileName << ": " << status.text() << "\n";
    return std::nullopt;
  }
  TermsError error;
  if (!readPrizeTerms(bytes, loaded.terms, error)) {
    err << loaded.fileName << ":" << error.line << ": " << error.message << "\n";
    return std::nullopt;
  }
  return loaded;
}

std::optional<LoadedTerms> loadPrizeTerms(const std::optional<std::string>& name,
                                          std::ostream& err) {
  PosixFileSystem files;
  return loadPrizeTerms(files, name, err);
}

void addTermsOption(CLI::App& command, std::optional<std::string>& name) {
  command
      .add_option("--terms", name,
                  "the club's terms of the competition (default PRIZES.toml here, if any)")
      ->type_name("TERMS");
}
