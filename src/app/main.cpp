// crust-courier: the game. A window where a display exists; --headless runs
// without one; --script plays scenario files; --autoplay lets a bot play.
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/CommandLine.h"
#include "app/desktop/DesktopGame.h"

int main(int argc, char** argv) {
  app::CommandLine options;
  CLI::App cli{"Crust Courier: a motorbike pizza-delivery game"};
  app::DescribeOptions(cli, options);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e);
  }
  return app::RunGame(options, std::cout, app::RunDesktop);
}
