// The promotion demo's backend: serves a folder (the feed, the rating feed,
// the slots' banners and store links) on 127.0.0.1, on a free port that it
// writes to a file once it listens. `--paint DIR` instead draws the demo's
// three banners into DIR (how demo/promo/banners was made).
#include <stb/stb_image_write.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "support/LocalWebServer.h"

namespace {

struct Rgb {
  unsigned char r, g, b;
};

// One banner, 500 x 200: a ground colour, a stripe of the second colour and
// a round "pizza" of the third, placed by `seed` so the three differ.
std::vector<unsigned char> Banner(int width, int height, Rgb ground, Rgb stripe, Rgb disc, int seed) {
  std::vector<unsigned char> rgb(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
  const float cx = width * (0.2f + 0.3f * static_cast<float>(seed)), cy = height * 0.5f, radius = height * 0.35f;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Rgb colour = ground;
      if (((x + y * (seed + 1)) / 28) % 4 == 0) colour = stripe;
      const float dx = static_cast<float>(x) - cx, dy = static_cast<float>(y) - cy;
      if (dx * dx + dy * dy < radius * radius) colour = disc;
      if (x < 6 || y < 6 || x >= width - 6 || y >= height - 6) colour = Rgb{21, 29, 46};
      unsigned char* pixel = &rgb[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3];
      pixel[0] = colour.r;
      pixel[1] = colour.g;
      pixel[2] = colour.b;
    }
  }
  return rgb;
}

int Paint(const std::filesystem::path& folder) {
  const Rgb orange{255, 138, 61}, navy{35, 48, 74}, cream{246, 239, 226}, coin{255, 200, 61}, teal{47, 143, 131};
  const Rgb palettes[3][3] = {{orange, coin, cream}, {teal, cream, orange}, {navy, orange, coin}};
  std::filesystem::create_directories(folder);
  for (int i = 0; i < 3; ++i) {
    const auto pixels = Banner(500, 200, palettes[i][0], palettes[i][1], palettes[i][2], i);
    const auto file = folder / (std::to_string(i + 1) + ".png");
    if (!stbi_write_png(file.string().c_str(), 500, 200, 3, pixels.data(), 500 * 3)) {
      std::cerr << "crust-promo-server: cannot write " << file << "\n";
      return 1;
    }
  }
  return 0;
}

std::atomic<bool> stopping{false};

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 2 && args[0] == "--paint") return Paint(args[1]);
  if (args.size() != 3 || args[1] != "--port-file") {
    std::cerr << "usage: crust-promo-server FOLDER --port-file FILE | crust-promo-server --paint FOLDER\n";
    return 2;
  }
  testweb::LocalWebServer server;
  if (!server.ServeFolder(args[0])) {
    std::cerr << "crust-promo-server: no folder " << args[0] << "\n";
    return 1;
  }
  if (!server.Start()) {
    std::cerr << "crust-promo-server: no free port on 127.0.0.1\n";
    return 1;
  }
  std::ofstream(args[2]) << server.port() << "\n";
  std::cout << "crust-promo-server: serving " << args[0] << " at " << server.Url("/") << std::endl;
  std::signal(SIGTERM, [](int) { stopping = true; });
  std::signal(SIGINT, [](int) { stopping = true; });
  while (!stopping) pause();
  server.Stop();
  return 0;
}
