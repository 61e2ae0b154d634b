// Choosing the device of an app run.
#include <gtest/gtest.h>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/prefs/ScopedLogCapture.h"

using namespace engine;

namespace {

// Behaves as the null device and differs just in its name, so a test can tell which device was
// chosen.
class MarkedDevice : public NullAudioDevice {
 public:
  std::string_view name() const override { return "marked"; }
};

TEST(AudioBackendTest, HeadlessRunsTakeTheNullDevice) {
  EXPECT_EQ(OpenAudioDevice(AudioBackend::Null)->name(), "null");
}

TEST(AudioBackendTest, TheSystemOutputIsUsedWhenItOpens) {
  // The opener passed in stands in for the real output, so the test needs no sound hardware.
  auto device = OpenAudioDevice(AudioBackend::System, [](std::string&) { return std::make_unique<MarkedDevice>(); });
  EXPECT_EQ(device->name(), "marked");
}

TEST(AudioBackendTest, WithoutASoundDeviceTheGamePlaysSilentlyAndSaysSoOnce) {
  prefs_test::ScopedLogCapture log;
  // An opener fails by returning null with its reason in the string, which must turn up in the
  // warning. The return type is spelled out because a bare nullptr would not deduce to a
  // unique_ptr.
  auto device = OpenAudioDevice(AudioBackend::System, [](std::string& why) -> std::unique_ptr<AudioDevice> {
    why = "no card here";
    return nullptr;
  });
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(device->name(), "null");
  ASSERT_EQ(log.Warnings().size(), 1u);
  EXPECT_NE(log.Warnings()[0].find("no card here"), std::string::npos);
  EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
