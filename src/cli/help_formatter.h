// The layout of `--help` and of the usage line: CLI11's, in the user's
// words ("usage", "COMMAND", "Commands:", "Arguments:"), with no type name
// of the parser, and every description wrapped so that no line passes 80
// columns.
#ifndef CALLAWAY_CLI_HELP_FORMATTER_H_
#define CALLAWAY_CLI_HELP_FORMATTER_H_

#include <CLI/CLI.hpp>
#include <string>
#include <string_view>

#include "io/output_device.h"

// `text` broken into lines of at most `width` columns (text_columns.h) at
// its blanks, which go where a line breaks; a line break of its own is
// kept, and so are the other blanks, but none at the end of a line. A word
// wider than `width` stands alone on its line, uncut.
std::string wrapText(std::string_view text, int width);

class HelpFormatter : public CLI::Formatter {
 public:
  // The screen's width: the names take the first 30 columns, the
  // descriptions the other 50.
  static constexpr int kLineColumns = OutputDevice::kLineWidth;
  static constexpr int kNameColumns = 30;

  HelpFormatter();

  // An option's description, wrapped to the columns after the names.
  std::string make_option_desc(const CLI::Option* option) const override;
  // What follows an option's name: nothing for an argument or a flag, the
  // name of its value for an option that takes one (its type_name, as
  // OUT.html, without the parser's validator texts: "N", not
  // "N:POSITIVE"). Never the parser's REQUIRED, Needs or Excludes.
  std::string make_option_opts(const CLI::Option* option) const override;
  // A command's line in the list of commands, its description wrapped.
  std::string make_subcommand(const CLI::App* command) const override;
};

#endif  // CALLAWAY_CLI_HELP_FORMATTER_H_
