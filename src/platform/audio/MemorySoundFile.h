// libsndfile's virtual I/O over bytes already in memory, read only: clips
// are decoded from bytes, never reopened from disk by the decoder.
#pragma once

#include <sndfile.h>

#include <cstdint>
#include <span>

namespace engine {

class MemorySoundFile {
 public:
  explicit MemorySoundFile(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  // The callbacks for sf_open_virtual, with this object as their user data.
  static SF_VIRTUAL_IO& Callbacks();

  sf_count_t Length() const { return static_cast<sf_count_t>(bytes_.size()); }
  // Positions stay within the bytes: past the end reads as the end, before
  // the start fails (-1).
  sf_count_t Seek(sf_count_t offset, int whence);
  sf_count_t Read(void* into, sf_count_t count);
  sf_count_t Tell() const { return at_; }

 private:
  std::span<const uint8_t> bytes_;
  sf_count_t at_ = 0;
};

}  // namespace engine
