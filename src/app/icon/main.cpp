// crust-icon: draws the game's desktop icon at each size asked for, as
//   OUT_DIR/NxN/apps/crust-courier.png (the hicolor theme's layout).
//   crust-icon OUT_DIR SIZE...
#include <stb/stb_image_write.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/icon/IconPainter.h"

namespace {

bool WriteIcon(const std::filesystem::path& outDir, int size) {
  const std::string square = std::to_string(size) + "x" + std::to_string(size);
  const std::filesystem::path folder = outDir / square / "apps";
  std::error_code error;
  // With an error code this reports failure instead of throwing, and a folder that already exists
  // is no error.
  std::filesystem::create_directories(folder, error);
  const std::filesystem::path file = folder / "crust-courier.png";
  const app::IconImage icon = app::PaintIcon(size);
  // A folder error skips the write. The last argument is the row stride in bytes, four per pixel.
  if (error || !stbi_write_png(file.string().c_str(), icon.size, icon.size, 4, icon.rgba.data(), icon.size * 4)) {
    std::fprintf(stderr, "crust-icon: cannot write %s\n", file.string().c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: crust-icon OUT_DIR SIZE...\n");
    return 2;
  }
  bool ok = true;
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    // atoi gives 0 for text that does not start with a number, so such arguments are refused here
    // too. Icons for earlier sizes have already been written by then.
    if (size < 1 || size > 1024) {
      std::fprintf(stderr, "crust-icon: '%s' is not a size from 1 to 1024\n", argv[i]);
      return 2;
    }
    // WriteIcon stands left of && so that one failed size does not keep the later ones from being
    // drawn.
    ok = WriteIcon(argv[1], size) && ok;
  }
  return ok ? 0 : 1;
}
