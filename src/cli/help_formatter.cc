#include "cli/help_formatter.h"

#include <algorithm>
#include <sstream>

#include "text/text_columns.h"

namespace {

// One line of `wrapText`'s text: no line break in it.
void wrapLine(std::string_view line, int width, std::string& wrapped) {
  int column = 0;  // of the line being filled; 0 before its first word
  std::size_t at = 0;
  while (at < line.size()) {
    // The next word and the blanks before it.
    std::size_t start = std::min(line.find_first_not_of(' ', at), line.size());
    std::size_t stop = std::min(line.find(' ', start), line.size());
    if (start == stop) break;  // blanks at the end go
    int blanks = static_cast<int>(start - at);
    int columns = textColumns(line.substr(start, stop - start));
    if (column > 0 && column + blanks + columns > width) {
      wrapped += '\n';
      column = 0;
      at = start;  // the blanks of a break go
    }
    wrapped += line.substr(at, stop - at);
    column += static_cast<int>(start - at) + columns;
    at = stop;
  }
}

}  // namespace

std::string wrapText(std::string_view text, int width) {
  std::string wrapped;
  for (std::size_t at = 0;;) {
    std::size_t end = std::min(text.find('\n', at), text.size());
    wrapLine(text.substr(at, end - at), width, wrapped);
    if (end == text.size()) break;
    wrapped += '\n';
    at = end + 1;
  }
  return wrapped;
}

HelpFormatter::HelpFormatter() {
  label("Usage", "usage");
  label("SUBCOMMAND", "COMMAND");
  label("SUBCOMMANDS", "COMMAND");
  label("Subcommands", "Commands");
  label("Positionals", "Arguments");
  column_width(kNameColumns);
}

std::string HelpFormatter::make_option_opts(const CLI::Option* option) const {
  if (option->get_positional() || option->get_type_size() == 0) return "";
  if (!option->get_option_text().empty()) return " " + option->get_option_text();
  return " " + option->get_type_name();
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
