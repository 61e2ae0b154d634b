#include "platform/audio/MemorySoundFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {

MemorySoundFile& Of(void* user) { return *static_cast<MemorySoundFile*>(user); }

sf_count_t LengthOf(void* user) { return Of(user).Length(); }
sf_count_t SeekIn(sf_count_t offset, int whence, void* user) { return Of(user).Seek(offset, whence); }
sf_count_t ReadFrom(void* into, sf_count_t count, void* user) { return Of(user).Read(into, count); }
sf_count_t WriteNothing(const void*, sf_count_t, void*) { return 0; }
sf_count_t TellOf(void* user) { return Of(user).Tell(); }

}  // namespace

SF_VIRTUAL_IO& MemorySoundFile::Callbacks() {
  static SF_VIRTUAL_IO callbacks{LengthOf, SeekIn, ReadFrom, WriteNothing, TellOf};
  return callbacks;
}

sf_count_t MemorySoundFile::Seek(sf_count_t offset, int whence) {
  sf_count_t base = 0;
  if (whence == SEEK_CUR) base = at_;
  if (whence == SEEK_END) base = Length();
  // Offsets come from the file's own headers: compare before adding, so a
  // huge one cannot overflow. Past the end reads as the end.
  if (offset < -base) return -1;
  at_ = offset > Length() - base ? Length() : base + offset;
  return at_;
}

sf_count_t MemorySoundFile::Read(void* into, sf_count_t count) {
  const sf_count_t n = std::clamp<sf_count_t>(count, 0, Length() - at_);
  if (n > 0) std::memcpy(into, bytes_.data() + at_, static_cast<size_t>(n));
  at_ += n;
  return n;
}

}  // namespace engine
