/*
 * Turns the word given to --tie-break into a TieBreak stored in the caller's variable, which must
 * outlive the parse.
 */
#include "cli/tie_break_option.h"

#include <map>

CLI::Option* addTieBreakOption(CLI::App& command, TieBreak& tieBreak,
                               const std::string& description) {
  // Static, as the callback runs after this function returns. Its keys must match the IsMember
  // words, or at() throws.
  static const std::map<std::string, TieBreak> kMethods = {
      {"countback", TieBreak::kCountback},
      {"handicap", TieBreak::kHandicap},
      {"none", TieBreak::kNone},
  };
  return command
      .add_option_function<std::string>(
          "--tie-break", [&tieBreak](const std::string& word) { tieBreak = kMethods.at(word); },
          description)
      ->check(CLI::IsMember({"countback", "handicap", "none"}))
      ->option_text("countback|handicap|none");
}
