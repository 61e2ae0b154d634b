// Clips from disk: a bad file costs its sound and one error line, nothing more.
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "platform/audio/AudioTestData.h"
#include "platform/audio/ClipFile.h"
#include "platform/audio/DecodedSound.h"
#include "platform/audio/OggBytes.h"
#include "platform/audio/WavBytes.h"
#include "platform/audio/WavCodec.h"
#include "platform/prefs/ScopedLogCapture.h"
#include "platform/prefs/ScopedTempDir.h"

using namespace engine;

namespace {

// Puts good, damaged and missing sound files before ClipFile and compares the clip that comes back
// with the captured error log. A failed load still returns a clip, an empty one, so the tests
// check for emptiness and not for null. Folder and log are new for each test, but tests that load
// several files take the error count before each load and look at the difference.
class ClipFileTest : public ::testing::Test {
 protected:
  // Binary mode keeps newline translation from changing the bytes, which the exact file sizes
  // checked below depend on.
  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(dir / name, std::ios::binary) << bytes;
  }
  void Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    Write(name, std::string(bytes.begin(), bytes.end()));
  }
  prefs_test::ScopedTempDir dir;
  prefs_test::ScopedLogCapture log;
};

TEST_F(ClipFileTest, ABadFileIsOneErrorAndASilentClip) {
  Write("notes.wav", "these are not samples");
  Write("empty.ogg", "");
  std::filesystem::resize_file(dir / "notes.wav", 100);  // still text, now padded with zeros
  { std::ofstream(dir / "huge.wav"); }
  // One byte past the limit is the smallest size that has to be refused.
  std::filesystem::resize_file(dir / "huge.wav", ClipFile::kMaxBytes + 1);  // sparse: costs no disk
  struct Case {
    const char* file;
    const char* reason;
  };
  const Case cases[] = {
      {"missing.wav", "No such file"},
      {"notes.wav", "neither a WAVE nor an Ogg"},
      {"empty.ogg", "neither"},
      {"huge.wav", "more than a clip may be"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const size_t errorsBefore = log.Errors().size();
    auto clip = ClipFile::Load(dir / c.file);
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->empty());
    EXPECT_EQ(clip->length(), 0);
    ASSERT_EQ(log.Errors().size(), errorsBefore + 1);
    // The assertion above stops the test when no line was added, so back() has something to
    // return.
    const std::string line = log.Errors().back();
    EXPECT_NE(line.find(c.file), std::string::npos) << line;
    EXPECT_NE(line.find(c.reason), std::string::npos) << line;
  }
}

// The fixed seed gives the same bytes on each run, so the verdict on garbage.ogg cannot change by
// chance.
std::vector<uint8_t> Garbage(size_t size) {
  std::mt19937 random(161);
  std::vector<uint8_t> bytes(size);
  for (auto& b : bytes) b = static_cast<uint8_t>(random());
  return bytes;
}

// Each damaged file is decided in one attempt: one error line naming it,
// a silent clip, and at most one opening of the decoder.
TEST_F(ClipFileTest, ADamagedSoundIsDecidedInOneAttempt) {
  using audio_test::OggBytes;
  // This packet is 30 bytes and its page adds 28, so 58 bytes come before the comment page.
  // vendor.ogg adds 28 + 7 + 4 + 64 = 103 for 161 in all, hungry.ogg 28 + 7 + 4 + 203 = 242 for
  // 300. A changed filler needs a changed size in the table.
  const auto id = OggBytes::IdentificationPacket();
  // A vendor string of 2 GB in a 161-byte file.
  Write("vendor.ogg", OggBytes().Page(id).Page(OggBytes::CommentPacket(0x7FFFFFFF, 64)).bytes);
  // 300 bytes whose vendor string would take 64 MB.
  Write("hungry.ogg", OggBytes().Page(id).Page(OggBytes::CommentPacket(64u << 20, 203)).bytes);
  PcmData tone;
  tone.samples.assign(100, 1000);
  const auto wav = WavCodec::Encode(tone);
  // A RIFF header of 12 bytes and a plain format chunk of 24 do not fit in 30, so the cut comes
  // before any samples.
  Write("cut.wav", std::vector<uint8_t>(wav.begin(), wav.begin() + 30));
  // 12 bytes of header, 24 of format, 8 of chunk header and 4 of samples make the 48 in the table.
  Write("short.wav", audio_test::WavBytes::Riff().Fmt(1, 1, 8000, 16).Data({1, 0, 2, 0}, 1000).Done());
  Write("garbage.ogg", Garbage(300));
  Write("empty.wav", "");
  struct Case {
    const char* file;
    size_t bytes;
    const char* reason;
    int openings;
  };
  const Case cases[] = {
      {"vendor.ogg", 161, "headers are damaged", 1},
      {"hungry.ogg", 300, "headers are damaged", 1},
      {"cut.wav", 30, "No 'data' chunk", 1},
      {"short.wav", 48, "claims 1000 bytes where only 4", 1},
      {"garbage.ogg", 300, "neither", 0},
      {"empty.wav", 0, "neither", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    ASSERT_EQ(std::filesystem::file_size(dir / c.file), c.bytes);
    const size_t errorsBefore = log.Errors().size();
    // Openings() is a running total, so only the difference belongs to this load. It is 0 for
    // files refused before a decoder is opened.
    const int openingsBefore = DecodedSound::Openings();
    auto clip = ClipFile::Load(dir / c.file);
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->empty());
    EXPECT_EQ(DecodedSound::Openings() - openingsBefore, c.openings);
    ASSERT_EQ(log.Errors().size(), errorsBefore + 1);
    const std::string line = log.Errors().back();
    EXPECT_NE(line.find(c.file), std::string::npos) << line;
    EXPECT_NE(line.find(c.reason), std::string::npos) << line;
  }
}

// Frames count one sample per channel: 2000 stereo samples are 1000 frames. A quarter of a second
// at 22050 Hz is 5512.5, of which 5512 are whole.
TEST_F(ClipFileTest, GoodWaveAndOggClipsDecodeWhole) {
  PcmData stereo;
  stereo.channels = 2;
  stereo.frequency = 44100;
  stereo.samples.assign(2 * 1000, -7);
  ASSERT_TRUE(ClipFile::SaveWav(stereo, dir / "stereo.wav"));
  struct Case {
    std::filesystem::path file;
    int channels;
    int frequency;
    size_t frames;
  };
  // The Ogg file is a quarter of a second made with oggenc.
  const Case cases[] = {
      {dir / "stereo.wav", 2, 44100, 1000},
      {audio_test::DataFile("tone-stereo.ogg"), 2, 22050, 5512},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file.string());
    auto clip = ClipFile::Load(c.file);
    EXPECT_EQ(clip->channels(), c.channels);
    EXPECT_EQ(clip->frequency(), c.frequency);
    EXPECT_EQ(clip->frames(), c.frames);
  }
  EXPECT_TRUE(log.Errors().empty());
}

// The clip's name is the file name without its extension, and the samples must survive the trip
// through the file exactly.
TEST_F(ClipFileTest, SavedClipsLoadBackUnderTheirFileName) {
  PcmData pcm;
  pcm.frequency = 16000;
  pcm.samples = {1, -2, 3, -4};
  ASSERT_TRUE(ClipFile::SaveWav(pcm, dir / "blip.wav"));
  auto clip = ClipFile::Load(dir / "blip.wav");
  EXPECT_EQ(clip->name(), "blip");
  EXPECT_EQ(clip->samples(), pcm.samples);
  EXPECT_DOUBLE_EQ(clip->length(), 4.0 / 16000);
  EXPECT_TRUE(log.Errors().empty());
}

// The first save fails because its folder does not exist, the second because a folder has taken
// the name.
TEST_F(ClipFileTest, AFailedSaveLeavesNoHalfFileBehind) {
  PcmData pcm;
  pcm.samples = {1};
  EXPECT_FALSE(ClipFile::SaveWav(pcm, dir / "no-such-folder" / "x.wav"));
  std::filesystem::create_directory(dir / "taken.wav");  // a folder where the file should go
  EXPECT_FALSE(ClipFile::SaveWav(pcm, dir / "taken.wav"));
  int files = 0;
  // Each bool adds 0 or 1, so the folder taken.wav is not counted but a leftover temporary file
  // beside it would be.
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) files += entry.is_regular_file();
  EXPECT_EQ(files, 0);
}

}  // namespace
