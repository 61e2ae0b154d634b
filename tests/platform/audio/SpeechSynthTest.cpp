// Spoken lines through espeak-ng, when it is installed. Whatever the text
// says, it is only ever spoken.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/audio/SpeechSynth.h"
#include "platform/prefs/ScopedTempDir.h"

using namespace engine;

namespace {

// Speaks text that looks like a command-line option or like shell commands, each of which would
// create the marker file if it were obeyed. The first, harmless line also finds out whether the
// synthesizer is there; without it the test is skipped, since silence would prove nothing about
// the rest.
TEST(SpeechSynthTest, TextIsSpokenNeverObeyed) {
  prefs_test::ScopedTempDir dir;
  const auto marker = dir / "marker";
  auto hello = SpeechSynth::Speak("Hello there.", SpeechVoice{});
  if (!hello) GTEST_SKIP() << "espeak-ng is not installed";
  EXPECT_GT(hello->seconds(), 0.3);
  EXPECT_EQ(hello->channels, 1);
  const std::string tricks[] = {
      "-w " + marker.string(),
      "$(touch " + marker.string() + ")",
      "`touch " + marker.string() + "`; touch " + marker.string(),
  };
  for (const auto& text : tricks) {
    SCOPED_TRACE(text);
    auto spoken = SpeechSynth::Speak(text, SpeechVoice{"en+f3", 200, 60});
    ASSERT_TRUE(spoken);
    EXPECT_GT(spoken->seconds(), 0.5);
    EXPECT_FALSE(std::filesystem::exists(marker));
  }
}

}  // namespace
