// Sound files on disk. Loading never fails outright: a missing, oversized or
// damaged file is one logged error and a silent (empty) clip, so a broken
// asset costs a sound, not the game.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Result.h"

namespace engine::ClipFile {

// Files above this size are refused unread.
inline constexpr std::uintmax_t kMaxBytes = 256u << 20;

// A WAVE or Ogg Vorbis file, told apart by its first bytes. The clip is named
// `name`, or after the file's stem when name is empty.
std::shared_ptr<AudioClip> Load(const std::filesystem::path& path, std::string name = "");
// The same, as a failure instead of a logged silent clip.
Result<PcmData> Read(const std::filesystem::path& path);
// Writes a 16-bit WAVE file through a temporary file and a rename, so a
// reader (another test process, say) never sees half a file.
Result<void> SaveWav(const PcmData& pcm, const std::filesystem::path& path);

}  // namespace engine::ClipFile
