/*
 * Moves clips between disk and memory. Read takes in the whole file and picks a decoder by its
 * first bytes; Load wraps it and turns a failure into a log line and an empty clip. SaveWav
 * encodes to WAVE whatever the samples came from. Apart from Load, failures travel back as Result
 * values.
 */
#include "platform/audio/ClipFile.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <system_error>
#include <vector>

#include "platform/audio/OggCodec.h"
#include "platform/audio/WavCodec.h"
#include "platform/engine/Log.h"

namespace engine::ClipFile {

namespace {

Result<std::vector<uint8_t>> ReadBytes(const std::filesystem::path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return Failure{error.message()};
  // Checked before the buffer is allocated, so an oversized file costs no memory.
  if (size > kMaxBytes) return Failure{"it is " + std::to_string(size) + " bytes, more than a clip may be"};
  std::ifstream in(path, std::ios::binary);
  if (!in) return Failure{"it cannot be opened"};
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // The file may have shrunk since its size was taken; only the bytes really read are kept.
  bytes.resize(static_cast<size_t>(in.gcount()));
  return bytes;
}

std::filesystem::path TemporaryBeside(const std::filesystem::path& path) {
  static std::atomic<unsigned> counter{0};
  auto temp = path;
  // The process id separates processes and the counter separates calls within one: process 42
  // first writes clip.wav as clip.wav.tmp42.0. Staying in the target's folder lets the rename work
  // without crossing file systems.
  temp += ".tmp" + std::to_string(::getpid()) + "." + std::to_string(counter++);
  return temp;
}

}  // namespace

Result<PcmData> Read(const std::filesystem::path& path) {
  auto bytes = ReadBytes(path);
  if (!bytes) return Failure{bytes.error()};
  // The view only borrows from bytes, which must stay alive until decoding is done.
  const std::span<const uint8_t> view(bytes.value());
  if (WavCodec::Sniff(view)) return WavCodec::Decode(view);
  if (OggCodec::Sniff(view)) return OggCodec::Decode(view);
  return Failure{"it is neither a WAVE nor an Ogg file"};
}

std::shared_ptr<AudioClip> Load(const std::filesystem::path& path, std::string name) {
  if (name.empty()) name = path.stem().string();
  auto pcm = Read(path);
  if (!pcm) {
    Debug::LogError("Audio clip '" + path.string() + "' cannot be played: " + pcm.error());
    return std::make_shared<AudioClip>(std::move(name), 0.0);
  }
  return std::make_shared<AudioClip>(std::move(name), std::move(pcm).value());
}

Result<void> SaveWav(const PcmData& pcm, const std::filesystem::path& path) {
  const auto bytes = WavCodec::Encode(pcm);
  const auto temp = TemporaryBeside(path);
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushing brings out errors from buffered writes while the temporary file can still be
    // dropped. A failed open ends up here too, as the stream is then already in a failed state.
    if (!out.flush()) {
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      return Failure{"cannot write " + temp.string()};
    }
  }
  std::error_code error;
  // The inner block has closed the stream by now, so the complete file is what takes the target's
  // name, replacing an existing one.
  std::filesystem::rename(temp, path, error);
  if (error) {
    std::filesystem::remove(temp, error);
    return Failure{"cannot move the clip into " + path.string()};
  }
  return {};
}

}  // namespace engine::ClipFile
