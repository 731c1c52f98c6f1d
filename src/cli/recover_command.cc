/*
 * Rebuilds a tournament file from a card journal, or lists the journals there are. Both ways go
 * through readJournal, which fills a JournalRecovery and tells whether the text is a journal at
 * all. runRecover makes every check before it replaces the output file, so a refusal leaves that
 * file as it was. Users count journals from 1 and the code from 0, and the two are converted where
 * they meet.
 */
#include "cli/recover_command.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "cli/command_input.h"
#include "io/file_errors.h"
#include "journal/journal_reader.h"
#include "journal/recovery.h"
#include "platform/posix_file_system.h"
#include "platform/posix_journal.h"

namespace {

constexpr const char* kCommand = "callaway recover: ";

// The name journal `n` has in the directory (0 the current one).
std::string journalName(int n) {
  // Journal 0 is .callaway.journal and journal 2 is .callaway.journal.2, which the list shows as
  // number 3.
  std::string name(kJournalName);
  return n == 0 ? name : name + "." + std::to_string(n);
}

// Whether `output` would replace a journal (or a journal being started).
bool namesAJournal(const std::string& output) {
  // Only the part after the last slash counts, so ./.callaway.journal is caught too, as is a
  // journal name in another directory.
  std::size_t slash = output.rfind('/');
  std::string base = slash == std::string::npos ? output : output.substr(slash + 1);
  // A prefix match also covers the numbered journals, such as .callaway.journal.3.
  return base.starts_with(std::string(kJournalName));
}

bool isMissing(const IoStatus& status) {
  return status.text() == kFileNotFound || status.text() == kPathNotFound;
}

int listJournals(Journal& journals, CommandStreams& streams) {
  std::vector<std::string> lines;
  // Journals whose cards no save holds are kept beyond the usual nine.
  const int last = std::max(kEarlierJournals, journals.lastEarlier());
  // A gap in the numbering is skipped without renumbering, so the number shown is the one --from
  // takes.
  for (int n = 0; n <= last; ++n) {
    JournalRecovery recovery;
    bool isJournal = false;
    IoStatus status = readJournal(journals, n, recovery, isJournal);
    if (isMissing(status)) continue;
    // An unreadable journal gets a line of its own and does not stop the list.
    if (!status.isOk()) {
      lines.push_back(std::to_string(n + 1) + "  " + journalName(n) + ": " + status.text());
      continue;
    }
    lines.push_back(journalListLine(n + 1, isJournal, recovery));
  }
  // A title is long enough to need the screen's 80-column breaks.
  if (!lines.empty()) return showLines(lines, streams);
  streams.err << kCommand << "no journal in this directory\n";
  return kStatusTrouble;
}

}  // namespace

int runRecover(const RecoverOptions& options, Journal& journals, FileSystem& files,
               CommandStreams& streams) {
  if (options.list) return listJournals(journals, streams);
  // This comes before any reading, since replacing a journal would destroy the cards to recover
  // from.
  if (namesAJournal(options.output)) {
    streams.err << kCommand << options.output << " would replace a journal; name another file\n";
    return kStatusTrouble;
  }
  // The parser refuses N below 1; other callers must keep to that too, or n goes negative.
  const int n = options.from - 1;
  JournalRecovery recovery;
  bool isJournal = false;
  IoStatus status = readJournal(journals, n, recovery, isJournal);
  if (isMissing(status)) {
    streams.err << kCommand
                << (n == 0 ? std::string("no journal in this directory")
                           : "no journal " + std::to_string(options.from) +
                                 " (callaway recover --list shows them)")
                << "\n";
    return kStatusTrouble;
  }
  if (!status.isOk()) {
    streams.err << kCommand << journalName(n) << ": " << status.text() << "\n";
    return kStatusTrouble;
  }
  if (!isJournal) {
    streams.err << kCommand << journalName(n) << ": not a journal\n";
    return kStatusTrouble;
  }
  // A journal can be valid and still hold only its first line, with nothing to write out.
  if (!recovery.state.players.exists()) {
    streams.err << kCommand << journalName(n) << ": no tournament set up or retrieved yet\n";
    return kStatusTrouble;
  }
  status = files.replaceFile(options.output, recoveredFile(recovery));
  if (!status.isOk()) {
    streams.err << options.output << ": " << status.text() << "\n";
    return kStatusTrouble;
  }
  // Said only once the file is written; a cut entry does not change the exit status.
  if (recovery.cutAtEnd) {
    streams.err << kCommand << journalName(n) << ": the last entry, cut short, is left out\n";
  }
  return showLines({recoveryMessage(recovery)}, streams);
}

void addRecoverCommand(CLI::App& app, CommandAction& chosen) {
  auto options = std::make_shared<RecoverOptions>();
  CLI::App* command = app.add_subcommand("recover", "rebuild the tournament from the card journal");
  CLI::Option* output = command->add_option(
      "OUTPUT", options->output, "the tournament file to write (default RECOVER; not with --list)");
  CLI::Option* from =
      command
          ->add_option(
              "--from", options->from,
              "recover from journal N of --list (default 1, the current one; not with --list)")
          ->type_name("N")
          ->option_text("N")
          ->check(CLI::PositiveNumber);
  // runRecover ignores the output and the journal number when listing, so the parser refuses them
  // beside --list.
  command
      ->add_flag("--list", options->list, "list the journals: tournament, cards, last card (alone)")
      ->excludes(output)
      ->excludes(from);
  chooseWhenParsed(*command, chosen, [options](CommandStreams& streams) {
    PosixJournal journals;
    PosixFileSystem files;
    return runRecover(*options, journals, files, streams);
  });
}
