/*
 * Stores a command's action for the caller when parsing reaches it, without running it.
 */
#include "cli/command.h"

#include <CLI/CLI.hpp>
#include <utility>

void chooseWhenParsed(CLI::App& command, CommandAction& chosen, CommandAction action) {
  // `chosen` is held by reference and must outlive the parsing.
  command.callback([&chosen, action = std::move(action)] { chosen = action; });
}
