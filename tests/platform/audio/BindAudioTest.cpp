// The audio platform as scenes and scenarios reach it by name.
#include <gtest/gtest.h>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/BindAudio.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Reflection.h"

using namespace engine;

namespace {

// Drives audio through the reflection layer, by string names, and checks the effect on the C++
// objects themselves. Engine and audio types are bound before the first lookup, and the listener's
// static pause is reset at both ends because it outlives the test.
TEST(BindAudioTest, TheGlobalPauseAndASourcesControlsAreReachable) {
  Engine eng;
  BindEngineTypes();
  BindAudioTypes();
  AudioListener::ResetStatics();
  // The text "true" has to convert to a bool here; the second write passes a real one.
  ASSERT_TRUE(SetStatic("AudioListener", "pause", Value("true")));
  EXPECT_TRUE(AudioListener::pause());
  ASSERT_TRUE(SetStatic("AudioListener", "pause", Value(false)));
  EXPECT_FALSE(AudioListener::pause());

  auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
  source->clip = std::make_shared<AudioClip>("hum", 2.0);
  source->Play();
  const Value target(static_cast<Component*>(source));
  // 3.0 reads back as 1.0, so a write by name is clamped too.
  ASSERT_TRUE(SetMember(target, "spatialBlend", Value(3.0)));
  EXPECT_EQ(source->spatialBlend(), 1.0f);
  ASSERT_TRUE(InvokeOperation(target, "Pause", {}));
  EXPECT_FALSE(source->isPlaying());
  ASSERT_TRUE(InvokeOperation(target, "UnPause", {}));
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(GetMember(target, "time").value().AsDouble(), 0);
  AudioListener::ResetStatics();
}

}  // namespace
