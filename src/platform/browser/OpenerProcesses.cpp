// In the browser an address (already checked by the URL policy) opens in a
// new tab of the page's own browser; there are no opener programs to start
// or collect. Under Node there is no browser, which is said as a failure.
#include "platform/engine/OpenerProcesses.h"

#include <emscripten/emscripten.h>

namespace engine {

namespace {

// 1 opened, 0 refused by the browser (a pop-up blocker), -1 no browser.
EM_JS(int, OpenInNewTab, (const char* address), {
  if (typeof window === 'undefined' || typeof window.open !== 'function') return -1;
  return window.open(UTF8ToString(address), '_blank', 'noopener,noreferrer') === null ? 0 : 1;
});

}  // namespace

Result<void> OpenerProcesses::Launch(const std::string&, const std::string& address) {
  switch (OpenInNewTab(address.c_str())) {
    case 1:
    case 0:  // "noopener" makes window.open answer null even when the tab opened
      return {};
    default:
      return Failure{"no browser to open " + address + " in"};
  }
}

void OpenerProcesses::ReapEnded() {}

void OpenerProcesses::WaitForAll() {}

void OpenerProcesses::Collect(bool) {}

}  // namespace engine
