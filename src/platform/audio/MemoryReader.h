// A read-only file over bytes already in memory, for the decoders' I/O
// callbacks: clips are decoded from bytes, never reopened from disk.
#pragma once

#include <cstdint>
#include <span>

namespace engine {

class MemoryReader {
 public:
  explicit MemoryReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  int64_t Length() const { return static_cast<int64_t>(bytes_.size()); }
  // whence as for fseek. Positions stay within the bytes: past the end reads
  // as the end, before the start fails (-1). Returns the new position.
  int64_t Seek(int64_t offset, int whence);
  // Up to count bytes; how many were copied.
  int64_t Read(void* into, int64_t count);
  int64_t Tell() const { return at_; }

 private:
  std::span<const uint8_t> bytes_;
  int64_t at_ = 0;
};

}  // namespace engine
