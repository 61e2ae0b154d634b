// The listener the device hears through, and the global pause it carries.
#include <gtest/gtest.h>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/Engine.h"

using namespace engine;

namespace {

class AudioListenerTest : public ::testing::Test {
 protected:
  // The active listener and the pause are static and outlast a test, so they are reset on both
  // sides of it.
  AudioListenerTest() { AudioListener::ResetStatics(); }
  ~AudioListenerTest() override { AudioListener::ResetStatics(); }
  AudioListener* Camera(const char* name, Vector3 at) {
    auto* object = GameObject::Create(name);
    object->transform()->SetPosition(at);
    return object->AddComponent<AudioListener>();
  }
  Engine eng;
};

TEST_F(AudioListenerTest, TheNewestEnabledListenerIsTheEar) {
  auto* street = Camera("street", {1, 2, 3});
  EXPECT_EQ(AudioListener::active(), street);
  // Read without a frame in between: a new listener's position must reach the device at once.
  EXPECT_EQ(AudioDevice::Current().listener().position, Vector3(1, 2, 3));
  auto* chase = Camera("chase", {10, 0, 0});
  chase->transform()->SetEulerAngles({0, 90, 0});
  EXPECT_EQ(AudioListener::active(), chase);
  // The turn was made after the listener was added, so a frame runs to carry it to the device.
  eng.Frame();
  const ListenerPose& pose = AudioDevice::Current().listener();
  EXPECT_EQ(pose.position, Vector3(10, 0, 0));
  EXPECT_NEAR(pose.forward.x, 1, 1e-5) << "facing +x after a quarter turn";
  // Moved while another listener is active, so this position must stay unreported until the street
  // takes over below.
  street->transform()->SetPosition({5, 5, 5});
  eng.Frame();
  EXPECT_EQ(AudioDevice::Current().listener().position, Vector3(10, 0, 0)) << "only the active one reports";
  // Switching off the newest listener hands the ear back to the older one, and its moved position
  // shows without another frame.
  chase->gameObject()->SetActive(false);
  EXPECT_EQ(AudioListener::active(), street);
  EXPECT_EQ(AudioDevice::Current().listener().position, Vector3(5, 5, 5));
  Destroy(street->gameObject());
  // The destroyed listener is looked for after a frame has run, not straight after Destroy.
  eng.Frame();
  EXPECT_EQ(AudioListener::active(), nullptr);
}

TEST_F(AudioListenerTest, PauseIsTheDevicesHoldAndARestartLiftsIt) {
  EXPECT_FALSE(AudioListener::pause());
  AudioListener::SetPause(true);
  EXPECT_TRUE(AudioDevice::Current().paused());
  // A pause left set would hold the sounds of the next run, so the reset has to clear it too.
  AudioListener::ResetStatics();
  EXPECT_FALSE(AudioListener::pause());
}

}  // namespace
