// crust-courier: the game. A window where a display exists; --headless runs
// without one; --script plays scenario files; --autoplay lets a bot play.
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/CommandLine.h"
#include "app/desktop/DesktopGame.h"
#include "platform/engine/StopSignals.h"

int main(int argc, char** argv) {
  app::CommandLine options;
  CLI::App cli{"Crust Courier: a motorbike pizza-delivery game"};
  app::DescribeOptions(cli, options);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e);
  }
  // SIGTERM and SIGINT end the run like quitting; then the process ends by
  // the signal, as its sender expects.
  engine::StopSignals::Install();
  const int code = app::RunGame(options, std::cout, app::RunDesktop);
  std::cout.flush();
  engine::StopSignals::EndByReceivedSignal();
  return code;
}
