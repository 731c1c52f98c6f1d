#include "cli/serve_command.h"

#include <memory>
#include <ostream>
#include <string>

#include "platform/helper_program.h"
#include "platform/system_error.h"
#include "serve/listen_address.h"

namespace {

// The server's own program (src/serve_main.cc): only it links the HTTP
// server and its libraries, so that the scoring program and the other
// commands never load them. The build puts it beside this program, the
// install in the helper folder.
constexpr const char* kServerProgram = "callaway-serve";

}  // namespace

void addServeCommand(CLI::App& app, CommandAction& chosen) {
  auto listen = std::make_shared<std::string>(kDefaultListen);
  CLI::App* command =
      app.add_subcommand("serve", "serve the live results page of the card journal");
  command
      ->add_option("--listen", *listen,
                   "the numeric address and the port to listen on: 127.0.0.1:8080 (the "
                   "default, this machine only), 0.0.0.0:8080 (everyone on the network), an "
                   "address of this machine, or an IPv6 one in brackets ([::1]:8080)")
      ->type_name("ADDRESS:PORT")
      ->check(CLI::Validator(
          [](std::string& text) -> std::string {
            if (parseListenAddress(text)) return "";
            return "takes a numeric address and a port, as 127.0.0.1:8080, 0.0.0.0:8080 or "
                   "[::1]:8080, not " +
                   text;
          },
          ""));
  chooseWhenParsed(*command, chosen, [listen](CommandStreams& streams) {
    streams.out.flush();
    streams.err.flush();
    // Comes back only when the server could not be started.
    HelperFailure failure = execHelperProgram(kServerProgram, {"--listen", *listen});
    streams.err << "callaway serve: cannot start " << failure.tried << ": "
                << systemError(failure.error).text() << "\n";
    return 2;
  });
}
