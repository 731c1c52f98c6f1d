// How `callaway serve` starts its server program, callaway-serve, on a copy
// of the built program: beside it as in a build, in the install's helper
// folder as installed, from the real place of a program started through a
// symbolic link, never from the PATH; with its arguments, its directory and
// its exit status; a server program that is missing or cannot run is a
// clear error, and a usage error starts nothing.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/program_process.h"

namespace {

namespace fs = std::filesystem;

// Stands in for the server: says where it runs and with what, then ends
// with a status of its own.
constexpr const char* kFakeServer =
    "#!/bin/sh\n"
    "echo \"$PWD $*\" >> started\n"
    "echo \"server $*\" >&2\n"
    "exit 7\n";

class ServeProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The copies below are laid out as an install under the work directory.
    if (fs::path(CALLAWAY_HELPER_FOLDER).is_absolute()) {
      GTEST_SKIP() << "the helper folder is outside the install's prefix";
    }
    root_ = fs::path(work_.path());
    fs::create_directories(day());
    fs::create_directories(root_ / "onpath");
    // A server on the PATH that must never be the one started.
    putScript(root_ / "onpath" / "callaway-serve");
  }

  fs::path day() const { return root_ / "day"; }

  // A copy of the built program at `place`.
  fs::path installProgram(const fs::path& place) const {
    fs::create_directories(place.parent_path());
    fs::copy_file(CALLAWAY_BINARY, place);
    fs::permissions(place, fs::perms::owner_all);
    return place;
  }

  static void putScript(const fs::path& place, fs::perms mode = fs::perms::owner_all) {
    const fs::path name = place.lexically_normal();
    fs::create_directories(name.parent_path());
    std::ofstream(name, std::ios::binary) << kFakeServer;
    fs::permissions(name, mode);
  }

  // `program` with `arguments` in the day's directory, the directory of
  // the server on the PATH first on it.
  PipedRun serve(const fs::path& program, const std::vector<std::string>& arguments) {
    const char* oldPath = ::getenv("PATH");
    std::string saved = oldPath ? oldPath : "";
    ::setenv("PATH", ((root_ / "onpath").string() + ":" + saved).c_str(), 1);
    PipedRun run = runPiped(arguments, "", day().string(), false, program.string());
    ::setenv("PATH", saved.c_str(), 1);
    return run;
  }

  std::string started() const { return fileBytes((day() / "started").string()); }

  WorkDirectory work_;
  fs::path root_;
};

TEST_F(ServeProgramTest, StartsTheServerBesideItOrInTheHelperFolderWithItsArguments) {
  struct Case {
    std::string program;  // under the work directory
    std::string server;   // the fake server's place, under the work directory
    std::vector<std::string> arguments;
    std::string passed;
  } cases[] = {
      {"build/callaway", "build/callaway-serve", {"serve"}, "--listen 127.0.0.1:8080"},
      {"build/callaway",
       "build/callaway-serve",
       {"serve", "--listen", "[::1]:9000"},
       "--listen [::1]:9000"},
      {"prefix/bin/callaway",
       "prefix/bin/" CALLAWAY_HELPER_FOLDER "/callaway-serve",
       {"serve", "--listen", "0.0.0.0:8081"},
       "--listen 0.0.0.0:8081"},
  };
  for (const Case& c : cases) {
    fs::path program = installProgram(root_ / c.program);
    putScript(root_ / c.server);
    PipedRun run = serve(program, c.arguments);
    EXPECT_TRUE(exitedWith(run.status, 7)) << c.program << " " << run.status << " " << run.err;
    EXPECT_EQ("", run.out);
    EXPECT_EQ("server " + c.passed + "\n", run.err) << c.program;
    EXPECT_EQ(day().string() + " " + c.passed + "\n", started()) << c.program;
    fs::remove(day() / "started");
    fs::remove_all(root_ / c.program.substr(0, c.program.find('/')));
  }
}

TEST_F(ServeProgramTest, AProgramStartedThroughALinkFindsTheServerBesideItsRealPlace) {
  fs::path program = installProgram(root_ / "prefix" / "bin" / "callaway");
  putScript(root_ / "prefix" / "bin" / CALLAWAY_HELPER_FOLDER / "callaway-serve");
  fs::create_directories(root_ / "links");
  fs::create_symlink(program, root_ / "links" / "callaway");
  PipedRun run = serve(root_ / "links" / "callaway", {"serve"});
  EXPECT_TRUE(exitedWith(run.status, 7)) << run.status << " " << run.err;
  EXPECT_EQ(day().string() + " --listen 127.0.0.1:8080\n", started());
}

TEST_F(ServeProgramTest, AServerThatIsMissingOrCannotRunIsAClearErrorWithStatusTwo) {
  fs::path program = installProgram(root_ / "prefix" / "bin" / "callaway");
  const std::string beside = (root_ / "prefix" / "bin" / "callaway-serve").string();
  const std::string installed =
      (root_ / "prefix" / "bin" / CALLAWAY_HELPER_FOLDER / "callaway-serve")
          .lexically_normal()
          .string();

  // Nowhere but on the PATH.
  PipedRun run = serve(program, {"serve"});
  EXPECT_TRUE(exitedWith(run.status, 2)) << run.status;
  EXPECT_EQ("", run.out);
  EXPECT_EQ("callaway serve: cannot start " + beside + " or " + installed +
                ": No such file or directory\n",
            run.err);

  // One beside that may not be run is not stepped over for the installed one.
  putScript(beside, fs::perms::owner_read | fs::perms::owner_write);
  putScript(installed);
  run = serve(program, {"serve"});
  EXPECT_TRUE(exitedWith(run.status, 2)) << run.status;
  EXPECT_EQ("callaway serve: cannot start " + beside + ": Permission denied\n", run.err);
  EXPECT_EQ("", started());
}

TEST_F(ServeProgramTest, UsageErrorsAndHelpStartNoServer) {
  fs::path program = installProgram(root_ / "build" / "callaway");
  putScript(root_ / "build" / "callaway-serve");
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string start;  // of standard output or standard error
  } cases[] = {
      {{"serve", "--help"}, 0, "serve the live results page"},
      {{"serve", "--listen", "8080"}, 2, "usage: callaway serve"},
      {{"serve", "--listen"}, 2, "usage: callaway serve"},
      {{"serve", "extra"}, 2, "usage: callaway serve"},
  };
  for (const Case& c : cases) {
    PipedRun run = serve(program, c.arguments);
    EXPECT_TRUE(exitedWith(run.status, c.status)) << c.arguments.back() << " " << run.status;
    const std::string& shown = c.status == 0 ? run.out : run.err;
    EXPECT_EQ(c.start, shown.substr(0, c.start.size())) << c.arguments.back() << ": " << shown;
  }
  EXPECT_EQ("", started());
}

}  // namespace
