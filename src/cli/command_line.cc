#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <iostream>
#include <memory>
#include <new>

#include "cli/check_command.h"
#include "cli/compare_command.h"
#include "cli/explain_command.h"
#include "cli/export_command.h"
#include "cli/help_formatter.h"
#include "cli/prizes_command.h"
#include "cli/recover_command.h"
#include "cli/results_command.h"
#include "cli/serve_command.h"
#include "io/file_errors.h"

namespace {

constexpr const char* kVersion = "callaway 1.0";

constexpr const char* kDescription =
    "Scores a one-day golf tournament by the Callaway handicap method.\n"
    "Without arguments it runs at its main menu in the terminal; tournament\n"
    "files are kept in the current directory and printing goes to the file\n"
    "PRINTER.TXT there. The commands below read a tournament file or the\n"
    "card journal and never change them.";

// Each companion command adds itself here.
void addCommands(CLI::App& app, CommandAction& chosen) {
  addResultsCommand(app, chosen);
  addPrizesCommand(app, chosen);
  addExplainCommand(app, chosen);
  addCheckCommand(app, chosen);
  addCompareCommand(app, chosen);
  addExportCommand(app, chosen);
  addServeCommand(app, chosen);
  addRecoverCommand(app, chosen);
}

// The command the parser got furthest into: the one whose usage to show.
const CLI::App* deepestParsed(const CLI::App& app) {
  for (const CLI::App* sub : app.get_subcommands()) {
    if (sub->parsed()) return deepestParsed(*sub);
  }
  return &app;
}

std::string fullName(const CLI::App* app) {
  std::string name = app->get_name();
  for (const CLI::App* parent = app->get_parent(); parent != nullptr;
       parent = parent->get_parent()) {
    name = parent->get_name() + " " + name;
  }
  return name;
}

// The command line as runCommandLine says, before the output is checked.
int parseAndRun(const std::vector<std::string>& arguments, CommandStreams& streams) {
  CLI::App app{kDescription, "callaway"};
  // Before the commands are added: each takes its parent's formatter.
  app.formatter(std::make_shared<HelpFormatter>());
  app.set_version_flag("--version", kVersion, "show the version");
  app.set_help_flag("--help", "show this text");
  app.footer("\n`callaway COMMAND --help` shows what a command takes.");
  app.require_subcommand(1);
  app.fallthrough(false);

  CommandAction chosen;
  addCommands(app, chosen);
  // Listed under "Commands:", the word the usage line uses.
  for (CLI::App* command : app.get_subcommands([](CLI::App*) { return true; })) {
    command->group("Commands");
  }

  // The program's own flags stand alone: `--help more` is refused, as are
  // `--version 2` and the like, which the parser would take as answered.
  if (arguments.size() > 1 && (arguments[0] == "--help" || arguments[0] == "--version")) {
    streams.err << "usage: callaway [--help | --version | COMMAND ...]\n"
                << "callaway: " << arguments[0] << " takes no other arguments\n";
    return 2;
  }
  // A first word that names no command is told as such: the parser would
  // only say that a command is required.
  const std::string& first = arguments.front();
  auto named = [&first](CLI::App* command) { return command->get_name() == first; };
  if ((first.empty() || first[0] != '-') && app.get_subcommands(named).empty()) {
    streams.err << HelpFormatter().make_usage(&app, "callaway");
    streams.err << "callaway: unknown command '" << first << "'\n";
    return 2;
  }
  // So is an option before the command other than the program's two: the
  // parser would say a command is required, or blame the command after it.
  if (!first.empty() && first[0] == '-' && first != "--help" && first != "--version") {
    streams.err << HelpFormatter().make_usage(&app, "callaway");
    streams.err << "callaway: unknown option '" << first << "'\n";
    return 2;
  }
  // CLI11 takes its words last first.
  std::vector<std::string> words(arguments.rbegin(), arguments.rend());
  try {
    app.parse(words);
  } catch (const CLI::CallForHelp&) {
    // help() goes down to the command asked about and names it with the
    // program's name before it.
    streams.out << app.help();
    return 0;
  } catch (const CLI::CallForAllHelp&) {
    streams.out << app.help("", CLI::AppFormatMode::All);
    return 0;
  } catch (const CLI::CallForVersion&) {
    streams.out << kVersion << "\n";
    return 0;
  } catch (const CLI::ParseError& error) {
    // Every refusal of the parser is a usage error, whatever its own code.
    const CLI::App* failed = deepestParsed(app);
    streams.err << HelpFormatter().make_usage(failed, fullName(failed));
    streams.err << wrapText("callaway: " + std::string(error.what()), HelpFormatter::kLineColumns)
                << "\n";
    return 2;
  }
  if (!chosen) return 2;
  // A file or a field too large for the memory the machine leaves the
  // command is an error like any other, not an abort.
  try {
    return chosen(streams);
  } catch (const std::bad_alloc&) {
    streams.err << fullName(deepestParsed(app)) << ": " << kOutOfMemory << "\n";
    return 2;
  }
}

}  // namespace

int runCommandLine(const std::vector<std::string>& arguments, CommandStreams& streams) {
  int status = 2;
  try {
    status = parseAndRun(arguments, streams);
  } catch (const std::bad_alloc&) {
    // Before a command was chosen: the parser's own words did not fit.
    streams.err << "callaway: " << kOutOfMemory << "\n";
    return 2;
  }
  // Output that did not reach its file (a full disk under a redirection)
  // would otherwise be lost without a word and with the command's 0. A
  // stream that failed before this flush failed at the last write, whose
  // errno is still there.
  bool failed = streams.out.fail();
  if (!failed) {
    errno = 0;
    streams.out.flush();
    failed = streams.out.fail();
  }
  if (failed) {
    int error = errno;
    IoStatus why = statusFromErrno(error, FileAction::kWrite);
    streams.err << "standard output: " << (why.isOk() ? std::string(kDeviceIoError) : why.text())
                << "\n";
    return 2;
  }
  return status;
}

int runCommandLine(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  CommandStreams streams{std::cout, std::cerr};
  int status = runCommandLine(arguments, streams);
  std::cout.flush();
  return status;
}
