// The audio suites' data files (tests/platform/audio/data).
#pragma once

#include <filesystem>

namespace audio_test {

inline std::filesystem::path DataFile(const char* name) {
  return std::filesystem::path(CRUST_TESTS_DIR) / "platform" / "audio" / "data" / name;
}

}  // namespace audio_test
