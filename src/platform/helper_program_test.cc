#include "platform/helper_program.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(HelperProgramTest, LooksBesideTheProgramThenInTheInstallsHelperFolder) {
  struct Case {
    std::string self;
    std::string helperFolder;
    std::vector<std::string> paths;
  } cases[] = {
      // A build's folder, and the default install under /usr/local.
      {"/home/ann/callaway/build/callaway",
       "../libexec/callaway",
       {"/home/ann/callaway/build/callaway-serve",
        "/home/ann/callaway/libexec/callaway/callaway-serve"}},
      {"/usr/local/bin/callaway",
       "../libexec/callaway",
       {"/usr/local/bin/callaway-serve", "/usr/local/libexec/callaway/callaway-serve"}},
      // Install directories set apart from the prefix.
      {"/opt/golf/bin/callaway",
       "../lib/x86_64-linux-gnu/callaway",
       {"/opt/golf/bin/callaway-serve", "/opt/golf/lib/x86_64-linux-gnu/callaway/callaway-serve"}},
      {"/opt/golf/bin/callaway",
       "/usr/lib/callaway",
       {"/opt/golf/bin/callaway-serve", "/usr/lib/callaway/callaway-serve"}},
      // A program in the root folder cannot climb above it.
      {"/callaway", "../libexec/callaway", {"/callaway-serve", "/libexec/callaway/callaway-serve"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.paths, helperProgramPaths(c.self, c.helperFolder, "callaway-serve")) << c.self;
  }
}

}  // namespace
