// Clips from disk: a bad file costs its sound and one error line, nothing more.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/audio/ClipFile.h"
#include "platform/prefs/ScopedLogCapture.h"
#include "platform/prefs/ScopedTempDir.h"

using namespace engine;

namespace {

class ClipFileTest : public ::testing::Test {
 protected:
  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(dir / name, std::ios::binary) << bytes;
  }
  prefs_test::ScopedTempDir dir;
  prefs_test::ScopedLogCapture log;
};

TEST_F(ClipFileTest, ABadFileIsOneErrorAndASilentClip) {
  Write("notes.wav", "these are not samples");
  Write("empty.ogg", "");
  std::filesystem::resize_file(dir / "notes.wav", 100);  // still text, now padded with zeros
  {
    std::ofstream(dir / "huge.wav");
  }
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
    const std::string line = log.Errors().back();
    EXPECT_NE(line.find(c.file), std::string::npos) << line;
    EXPECT_NE(line.find(c.reason), std::string::npos) << line;
  }
}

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

TEST_F(ClipFileTest, AFailedSaveLeavesNoHalfFileBehind) {
  PcmData pcm;
  pcm.samples = {1};
  EXPECT_FALSE(ClipFile::SaveWav(pcm, dir / "no-such-folder" / "x.wav"));
  std::filesystem::create_directory(dir / "taken.wav");  // a folder where the file should go
  EXPECT_FALSE(ClipFile::SaveWav(pcm, dir / "taken.wav"));
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) files += entry.is_regular_file();
  EXPECT_EQ(files, 0);
}

}  // namespace
