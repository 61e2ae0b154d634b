#include "platform/audio/MemoryReader.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace engine {

int64_t MemoryReader::Seek(int64_t offset, int whence) {
  int64_t base = 0;
  if (whence == SEEK_CUR) base = at_;
  if (whence == SEEK_END) base = Length();
  // Offsets come from the file's own headers: compare before adding, so a
  // huge one cannot overflow.
  if (offset < -base) return -1;
  at_ = offset > Length() - base ? Length() : base + offset;
  return at_;
}

int64_t MemoryReader::Read(void* into, int64_t count) {
  const int64_t n = std::clamp<int64_t>(count, 0, Length() - at_);
  if (n > 0) std::memcpy(into, bytes_.data() + at_, static_cast<size_t>(n));
  at_ += n;
  return n;
}

}  // namespace engine
