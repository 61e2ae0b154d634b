// The heap's freed pages between live blocks go back to the system. Only
// where the C library's own allocator serves the process: the address
// sanitizer brings an allocator of its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/FreedMemory.h"

namespace {

double AnonymousMiB() {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.starts_with("RssAnon:")) return std::stod(line.substr(8)) / 1024.0;
  return 0;
}

TEST(FreedMemoryTest, PagesFreedBelowALiveBlockLeaveTheResidentSet) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || !defined(__GLIBC__)
  GTEST_SKIP() << "the C library's allocator does not serve this build";
#endif
  // 64 MiB in blocks below the size the allocator maps on their own, all
  // freed but the last, which keeps the heap's top from shrinking.
  constexpr size_t kBlock = 16 * 1024, kBlocks = 4096;
  std::vector<std::unique_ptr<char[]>> blocks;
  for (size_t k = 0; k < kBlocks; ++k) {
    blocks.push_back(std::make_unique<char[]>(kBlock));
    std::memset(blocks.back().get(), 1, kBlock);
  }
  for (size_t k = 0; k + 1 < kBlocks; ++k) blocks[k].reset();
  const double held = AnonymousMiB();
  engine::ReturnFreedMemory();
  EXPECT_LT(AnonymousMiB(), held - 32) << "held " << held << " MiB";
  EXPECT_EQ(blocks.back()[kBlock - 1], 1);
}

}  // namespace
