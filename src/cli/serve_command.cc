#include "cli/serve_command.h"

#include <memory>
#include <string>

#include "serve/listen_address.h"
#include "serve/serve_leaderboard.h"

void addServeCommand(CLI::App& app, CommandAction& chosen) {
  auto listen = std::make_shared<std::string>(kDefaultListen);
  CLI::App* command =
      app.add_subcommand("serve", "serve the live results page of the card journal");
  command
      ->add_option("--listen", *listen,
                   "the address and port to listen on (default 127.0.0.1:8080, this machine "
                   "only; 0.0.0.0:8080 shares the page with everyone on the network)")
      ->type_name("ADDRESS:PORT")
      ->check(CLI::Validator(
          [](std::string& text) -> std::string {
            if (parseListenAddress(text)) return "";
            return "takes a numeric address and a port, as 127.0.0.1:8080, 0.0.0.0:8080 or "
                   "[::1]:8080, not " +
                   text;
          },
          ""));
  command->callback([listen, &chosen] {
    chosen = [listen](CommandStreams& streams) {
      return serveLeaderboard(*parseListenAddress(*listen), ".", streams.err);
    };
  });
}
