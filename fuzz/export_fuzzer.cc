// Fuzz target: the results page and the spreadsheet file. The fuzzer's
// bytes are a tournament file; when it reads, its page must be valid UTF-8
// whose every tag is one the page builder writes (so no text of the file
// became markup), and its spreadsheet file must take apart into the header
// and one row of 29 fields per card, each row ended by CR LF.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "export/html_text.h"
#include "export/results_csv.h"
#include "export/results_page.h"
#include "results/cards.h"
#include "storage/tournament_file.h"

namespace {

void check(bool condition) {
  if (!condition) __builtin_trap();
}

// Every "<" of the page opens a tag of the builder's own.
void checkTags(const std::string& page) {
  static const std::set<std::string_view> kTags = {
      "!DOCTYPE", "html",    "head",    "meta", "title", "style",     "body",  "header", "h1",
      "p",        "main",    "section", "h2",   "div",   "h3",        "dl",    "dt",     "dd",
      "table",    "caption", "thead",   "tr",   "th",    "abbr",      "tbody", "td",     "figure",
      "svg",      "desc",    "line",    "text", "rect",  "figcaption"};
  for (std::size_t at = page.find('<'); at != std::string::npos; at = page.find('<', at + 1)) {
    std::size_t start = at + 1;
    if (start < page.size() && page[start] == '/') ++start;
    std::size_t end = page.find_first_of(" >/", start);
    check(end != std::string::npos);
    check(kTags.count(std::string_view(page).substr(start, end - start)) == 1);
  }
}

// The number of fields of each row of an RFC 4180 file; traps on a quote
// out of place or a row not ended by CR LF.
std::size_t checkRows(const std::string& csv, std::size_t fieldsPerRow) {
  std::size_t rows = 0;
  std::size_t fields = 1;
  std::size_t i = 0;
  while (i < csv.size()) {
    if (csv[i] == '"') {
      for (++i;; ++i) {
        check(i < csv.size());
        if (csv[i] != '"') continue;
        if (i + 1 < csv.size() && csv[i + 1] == '"') {
          ++i;
          continue;
        }
        break;
      }
      ++i;
      check(i < csv.size() && (csv[i] == ',' || csv[i] == '\r'));
      continue;
    }
    if (csv[i] == ',') {
      ++fields;
    } else if (csv[i] == '\r') {
      check(i + 1 < csv.size() && csv[i + 1] == '\n');
      check(fields == fieldsPerRow);
      ++rows;
      fields = 1;
      ++i;
    } else {
      check(csv[i] != '\n');
    }
    ++i;
  }
  check(fields == 1);  // the last row was ended
  return rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  TournamentFile file;
  if (!parseTournament(bytes, file).isOk()) return 0;
  std::size_t cards = 0;
  for (const PlayerRecord& record : file.records) cards += holdsCard(record) ? 1 : 0;

  PageOptions options;
  options.dateText = "24 December 2026";
  std::string page = resultsPage(file, options);
  check(validUtf8(page) == page);
  checkTags(page);

  check(checkRows(resultsCsv(file, TieBreak::kCountback), 29) == cards + 1);
  return 0;
}
