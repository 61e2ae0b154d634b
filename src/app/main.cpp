// crust-courier: the game. A window where a display exists; --headless runs
// without one; --script plays scenario files; --autoplay lets a bot play.
#include <CLI/CLI.hpp>
#include <iostream>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/CommandLine.h"
#include "platform/engine/StopSignals.h"
// The headless web build (for Node) has no window to open; the page's build
// is always its page.
#if defined(CRUST_NO_WINDOW)
constexpr app::DesktopMode kDesktop = nullptr;
#elif defined(CRUST_BROWSER)
#include "app/web/BrowserGame.h"
#else
#include "app/desktop/DesktopGame.h"
constexpr app::DesktopMode kDesktop = app::RunDesktop;
#endif

namespace {

// glibc raises its trim threshold each time a large block is freed, so the
// megabyte-sized buffers the GL driver makes and frees every frame leave the
// heap holding several megabytes it no longer uses (2.6 MB of the level's
// peak). A fixed threshold gives them back.
void KeepTheHeapTrim() {
#if defined(__GLIBC__)
  constexpr int kTrimThreshold = 256 * 1024;
  mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
#endif
}

}  // namespace

int main(int argc, char** argv) {
  KeepTheHeapTrim();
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
#if defined(CRUST_BROWSER)
  const int code = app::RunBrowser(options, std::cout).value_or(1);
#else
  const int code = app::RunGame(options, std::cout, kDesktop);
#endif
  std::cout.flush();
  engine::StopSignals::EndByReceivedSignal();
  return code;
}
