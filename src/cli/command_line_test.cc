/*
 * Runs whole command lines inside the test process, with string streams in place of standard
 * output and standard error, and checks the exit status and the text on each stream. Most tests go
 * through one helper that makes new streams for each call, so no text carries over between runs;
 * the last test passes a stream that refuses its bytes. The tests of the help texts take the
 * command names from the listing the program prints, so a newly listed command is checked with no
 * change here. The runs end in help, a version or a refusal, so no tournament file has to exist.
 */
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "serve/listen_address.h"
#include "text/text_columns.h"

namespace {

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

Outcome run(const std::vector<std::string>& arguments) {
  std::ostringstream out;
  std::ostringstream err;
  CommandStreams streams{out, err};
  int status = runCommandLine(arguments, streams);
  return Outcome{status, out.str(), err.str()};
}

TEST(CommandLineTest, HelpAndVersionPrintOnStandardOutput) {
  Outcome version = run({"--version"});
  EXPECT_EQ(0, version.status);
  EXPECT_EQ("callaway 1.0\n", version.out);
  EXPECT_EQ("", version.err);

  Outcome help = run({"--help"});
  EXPECT_EQ(0, help.status);
  // Position 0, not just a hit: the description has to open the help, ahead of the usage line.
  EXPECT_EQ(0u, help.out.find("Scores a one-day golf tournament")) << help.out;
  EXPECT_NE(std::string::npos, help.out.find("--version")) << help.out;
  EXPECT_EQ("", help.err);
}

TEST(CommandLineTest, AnythingElseIsAUsageErrorWithStatusTwo) {
  // The cases reach different refusals: a bare or empty word is an unknown command, a dashed one
  // an unknown option, and a second word after --help or --version is refused before the parser
  // could answer the flag.
  const std::vector<std::vector<std::string>> cases = {
      {"DAY1.CSV"}, {"--bogus"}, {"-x"}, {""}, {"--help", "more"}, {"--version", "2"},
  };
  for (const auto& arguments : cases) {
    Outcome outcome = run(arguments);
    EXPECT_EQ(2, outcome.status) << arguments[0];
    EXPECT_EQ("", outcome.out) << arguments[0];
    EXPECT_EQ(0u, outcome.err.find("usage: callaway")) << arguments[0] << ": " << outcome.err;
  }
}

TEST(CommandLineTest, AnUnknownCommandIsNamedInTheError) {
  // "result" is one letter short of a real command: a shortened name must be refused, not
  // completed.
  for (const std::string word : {"DAY1.CSV", "frob", "result"}) {
    Outcome outcome = run({word, "DAY1"});
    EXPECT_EQ(2, outcome.status) << word;
    EXPECT_EQ(0u, outcome.err.find("usage: callaway")) << word << ": " << outcome.err;
    EXPECT_NE(std::string::npos, outcome.err.find("callaway: unknown command '" + word + "'\n"))
        << outcome.err;
  }
}

TEST(CommandLineTest, AnUnknownOptionBeforeTheCommandIsNamedInTheError) {
  // The words after the option form a command line of their own, so the message has to blame the
  // option and not results or DAY1.
  for (const std::string word : {"--bogus", "-x", "--results"}) {
    Outcome outcome = run({word, "results", "DAY1"});
    EXPECT_EQ(2, outcome.status) << word;
    EXPECT_EQ(0u, outcome.err.find("usage: callaway")) << word << ": " << outcome.err;
    EXPECT_NE(std::string::npos, outcome.err.find("callaway: unknown option '" + word + "'\n"))
        << outcome.err;
  }
}

// A refusal's reason is broken at blanks to fit 80 columns, as the help is.
TEST(CommandLineTest, TheReasonOfARefusalFitsEightyColumns) {
  Outcome outcome = run({"serve", "--listen", "localhost"});
  EXPECT_EQ(2, outcome.status);
  std::istringstream lines(outcome.err);
  std::string reason;
  for (std::string line; std::getline(lines, line);) {
    EXPECT_LE(textColumns(line), 80) << line;
    // Joins the wrapped lines with single blanks again, so the searches below hold wherever the
    // breaks fall. The usage has to stay on one line: a second line of it would land at the front
    // of the reason.
    if (line.rfind("usage: ", 0) != 0) reason += (reason.empty() ? "" : " ") + line;
  }
  EXPECT_EQ(0u, reason.find("callaway: --listen: ")) << outcome.err;
  EXPECT_NE(std::string::npos, reason.find(" not localhost")) << outcome.err;
}

// What `serve --help` shows for --listen is what --listen takes: every
// address its help gives is taken, and the names and forms it does not
// give are refused with the reason.
TEST(CommandLineTest, ListenTakesWhatItsHelpSaysAndNothingElse) {
  Outcome help = run({"serve", "--help"});
  ASSERT_EQ(0, help.status);
  std::string joined = std::regex_replace(help.out, std::regex("\\s+"), " ");
  EXPECT_NE(std::string::npos, joined.find("the numeric address and the port")) << help.out;
  std::regex shownAddress(R"((\d+\.\d+\.\d+\.\d+|\[[0-9a-f:]+\]):\d+)");
  std::vector<std::string> shown;
  // The iterator refers to joined and to the regex, so both are named variables that outlive the
  // loop, not temporaries.
  for (auto it = std::sregex_iterator(joined.begin(), joined.end(), shownAddress);
       it != std::sregex_iterator(); ++it) {
    shown.push_back(it->str());
  }
  // Compares the whole list, so an address added, dropped, repeated or moved in the help fails
  // here until this list is changed too.
  EXPECT_EQ((std::vector<std::string>{"127.0.0.1:8080", "0.0.0.0:8080", "[::1]:8080"}), shown);
  for (const std::string& address : shown) {
    // Parsed directly: through run() an accepted address would go on to start the serve command
    // inside the test.
    EXPECT_TRUE(parseListenAddress(address).has_value()) << address;
  }
  // Not numeric, not a port, or IPv6 without its brackets.
  for (const std::string refused :
       {"localhost:8080", "club.local:8080", "127.0.0.1", "127.0.0.1:http", "::1:8080", "[::1]",
        "127.1:8080", "0.0.0.0:0"}) {
    Outcome outcome = run({"serve", "--listen", refused});
    EXPECT_EQ(2, outcome.status) << refused;
    std::string reason = std::regex_replace(outcome.err, std::regex("\\s+"), " ");
    EXPECT_NE(std::string::npos, reason.find("takes a numeric address and a port")) << reason;
    EXPECT_NE(std::string::npos, reason.find(" not " + refused)) << reason;
  }
}

// The commands that `callaway --help` lists: the words that begin the
// lines under its "Commands:" heading, up to the blank line after them.
std::vector<std::string> listedCommands(const std::string& help) {
  std::vector<std::string> commands;
  std::istringstream lines(help);
  bool listing = false;
  for (std::string line; std::getline(lines, line);) {
    if (line == "Commands:") {
      listing = true;
    } else if (line.empty()) {
      // Ends the list, so indented lines under a later heading are not taken for commands.
      listing = false;
    } else if (listing && line.rfind("  ", 0) == 0 && line[2] != ' ') {
      // A blank in the third column marks a line indented further, such as a wrapped description,
      // and was passed over above. For "  results  Shows" the next blank is at 9, so 7 characters
      // from 2 are taken; with no blank after the name, substr stops at the end of the line.
      commands.push_back(line.substr(2, line.find(' ', 2) - 2));
    }
  }
  return commands;
}

TEST(CommandLineTest, EveryHelpTextFitsEightyColumns) {
  Outcome help = run({"--help"});
  ASSERT_EQ(0, help.status);
  std::vector<std::string> commands = listedCommands(help.out);
  // Stops here if the heading or the indent changed and no name was found; otherwise the loop
  // would check the main help alone and pass.
  ASSERT_FALSE(commands.empty()) << help.out;

  std::vector<std::vector<std::string>> cases = {{"--help"}};
  for (const std::string& command : commands) cases.push_back({command, "--help"});
  for (const auto& arguments : cases) {
    Outcome outcome = run(arguments);
    EXPECT_EQ(0, outcome.status) << arguments[0];
    std::istringstream lines(outcome.out);
    for (std::string line; std::getline(lines, line);) {
      EXPECT_LE(textColumns(line), 80) << arguments[0] << ": " << line;
    }
  }
}

// Every help speaks of COMMAND, FILE, PLAYER and the like, never of the
// parser's types and markers, and each command's usage line names what it
// takes by what it is.
TEST(CommandLineTest, EveryHelpTextIsInTheUsersWords) {
  Outcome help = run({"--help"});
  ASSERT_EQ(0, help.status);
  EXPECT_NE(std::string::npos, help.out.find("usage: callaway [OPTIONS] COMMAND\n"));
  EXPECT_NE(std::string::npos, help.out.find("\nCommands:\n"));
  EXPECT_NE(std::string::npos,
            help.out.find("`callaway COMMAND --help` shows what a command takes."));
  // These rows fix the usage line of the commands they name; the search for parser words further
  // down covers every command that the help lists.
  struct Case {
    std::string command;
    std::string usage;
  } cases[] = {
      {"results", "usage: callaway results [OPTIONS] FILE\n"},
      {"explain", "usage: callaway explain [OPTIONS] FILE PLAYER\n"},
      {"check", "usage: callaway check [OPTIONS] FILE\n"},
      {"compare", "usage: callaway compare [OPTIONS] FILE_A FILE_B\n"},
      {"export", "usage: callaway export [OPTIONS] FILE\n"},
      {"recover", "usage: callaway recover [OPTIONS] [OUTPUT]\n"},
      {"serve", "usage: callaway serve [OPTIONS]\n"},
  };
  std::vector<std::string> commands = listedCommands(help.out);
  for (const Case& c : cases) {
    EXPECT_NE(commands.end(), std::find(commands.begin(), commands.end(), c.command)) << c.command;
    Outcome outcome = run({c.command, "--help"});
    EXPECT_EQ(0, outcome.status) << c.command;
    EXPECT_NE(std::string::npos, outcome.out.find(c.usage)) << outcome.out;
  }
  // The parser's own words, which tell a user nothing.
  const std::regex parserWords(
      "\\b(TEXT|FLOAT|INT|UINT|NUMBER|POSITIVE|BOOLEAN|REQUIRED|Excludes|Needs|SUBCOMMANDS?|"
      "Subcommands|Positionals)\\b|[{}]");
  std::vector<std::vector<std::string>> helps = {{"--help"}};
  for (const std::string& command : commands) helps.push_back({command, "--help"});
  for (const auto& arguments : helps) {
    Outcome outcome = run(arguments);
    // The match refers into outcome.out, so it can name the offending word only while this pass's
    // outcome lives.
    std::smatch found;
    EXPECT_FALSE(std::regex_search(outcome.out, found, parserWords))
        << arguments[0] << ": " << found.str(0) << " in\n"
        << outcome.out;
  }
  // A usage error names the argument the same way.
  Outcome missing = run({"explain", "DAY1"});
  EXPECT_EQ(2, missing.status);
  EXPECT_NE(std::string::npos, missing.err.find("PLAYER is required")) << missing.err;
}

// A stream that takes nothing, as a standard output on a full disk.
class RefusingBuffer : public std::streambuf {
 protected:
  // With no buffer set up, a character written comes here, and eof makes the ostream set its
  // badbit. errno is left as it was, so the test below expects no particular error text.
  int overflow(int) override { return traits_type::eof(); }
};

TEST(CommandLineTest, OutputThatCannotBeWrittenIsAnErrorWithStatusTwo) {
  RefusingBuffer refusing;
  std::ostream out(&refusing);
  std::ostringstream err;
  CommandStreams streams{out, err};
  // Printing the version would give 0 by itself; the failed stream turns that into 2.
  EXPECT_EQ(2, runCommandLine({"--version"}, streams));
  ASSERT_EQ(0u, err.str().find("standard output: ")) << err.str();
  // The first line break is the last character, so the error is a single line with nothing after
  // it.
  EXPECT_EQ(err.str().size() - 1, err.str().find('\n')) << err.str();
}

}  // namespace
