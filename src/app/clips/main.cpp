// crust-clips: bakes the game's sound clips into a clip cache folder (the
// build runs it with the build tree's cache). Clips already baked from the
// same recipe are left as they are.
#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/audio/Assets.h"
#include "platform/engine/Log.h"
#include "scenes/audio/GameClips.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: crust-clips CACHE_DIR\n");
    return 2;
  }
  engine::Logger::Instance().AddSink(std::make_shared<engine::StderrSink>(engine::LogLevel::Warning));
  scenes::clips::RegisterGameClips();
  engine::Assets::SetCacheDirectory(argv[1]);
  const engine::BakeReport report = engine::Assets::Bake();
  for (const auto& error : report.errors) std::fprintf(stderr, "crust-clips: %s\n", error.c_str());
  if (report.written > 0 || report.unbaked > 0)
    std::printf("crust-clips: %d clips baked, %d up to date, %d left to be made at run time (no espeak-ng)\n",
                report.written, report.upToDate, report.unbaked);
  return report.errors.empty() ? 0 : 1;
}
