#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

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
  EXPECT_EQ(0u, help.out.find("Scores a one-day golf tournament")) << help.out;
  EXPECT_NE(std::string::npos, help.out.find("--version")) << help.out;
  EXPECT_EQ("", help.err);
}

TEST(CommandLineTest, AnythingElseIsAUsageErrorWithStatusTwo) {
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

}  // namespace
