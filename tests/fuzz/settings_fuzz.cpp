// settings.toml as the game loads it at start: settings of every type, nested
// and ranged, then the file; whatever it holds is applied or logged.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/engine/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Settings settings;
  settings.Declare("title", "crust", "window title");
  settings.Declare("links.package_name", "", "application id");
  settings.Declare("ads.test_mode", false, "test ad units");
  settings.Declare("ads.retries", 3, "load attempts", engine::SettingRange{0, 10});
  settings.Declare("timer.first", 120.0, "seconds", engine::SettingRange{0.0, 3600.0});
  settings.Declare("a.b.c.d", 1.5, "deep");
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)settings.LoadText(text, "settings.toml");
  (void)settings.Get<std::string>("title");
  (void)settings.Get<int>("ads.retries");
  (void)settings.Get<double>("timer.first");
  return 0;
}
