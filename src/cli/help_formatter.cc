#include "cli/help_formatter.h"

#include <sstream>

#include "io/text_columns.h"

std::string wrapText(std::string_view text, int width) {
  std::string wrapped;
  int column = 0;  // of the line being filled; 0 before its first word
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t stop = text.find_first_of(" \n", at);
    if (stop == std::string_view::npos) stop = text.size();
    std::string_view word = text.substr(at, stop - at);
    if (!word.empty()) {
      int columns = textColumns(word);
      if (column > 0 && column + 1 + columns > width) {
        wrapped += '\n';
        column = 0;
      }
      if (column > 0) {
        wrapped += ' ';
        ++column;
      }
      wrapped += word;
      column += columns;
    }
    if (stop < text.size() && text[stop] == '\n') {
      wrapped += '\n';
      column = 0;
    }
    at = stop + 1;
  }
  return wrapped;
}

HelpFormatter::HelpFormatter() {
  label("Usage", "usage");
  column_width(kNameColumns);
}

std::string HelpFormatter::make_option_desc(const CLI::Option* option) const {
  return wrapText(option->get_description(), kLineColumns - kNameColumns);
}

std::string HelpFormatter::make_subcommand(const CLI::App* command) const {
  // As CLI11 lays it out, which indents each line after the first.
  std::stringstream out;
  CLI::detail::format_help(out, command->get_display_name(true),
                           wrapText(command->get_description(), kLineColumns - kNameColumns),
                           column_width_);
  return out.str();
}
