// The sound manager through reflection, as scenes and scenarios reach it:
// clips by name, sounds by id, overloads of one arity told apart.
#include "audio/BindSoundManager.h"
#include "audio/SoundManagerFixture.h"
#include "platform/audio/Assets.h"
#include "platform/engine/Reflection.h"
#include "platform/prefs/ScopedLogCapture.h"

namespace audio_test {
namespace {

using engine::InvokeStatic;
using engine::Value;

// Binds the engine types and the sound manager, and adds a clip of silence under a name the tests
// can pass as text. The clip is removed again afterwards, so it does not stay in the shared asset
// list.
class BindSoundManagerTest : public SoundManagerTest {
 protected:
  BindSoundManagerTest() {
    engine::BindEngineTypes();
    audio::BindSoundManager();
    engine::Assets::AddClip("test-bind-click", {"k",
                                                [] {
                                                  engine::PcmData pcm;
                                                  pcm.samples.assign(2205, 0);
                                                  return pcm;
                                                },
                                                {}});
  }
  ~BindSoundManagerTest() override { engine::Assets::RemoveClip("test-bind-click"); }
  static engine::Result<Value> Call(const char* op, std::vector<Value> args) {
    return InvokeStatic("SoundManager", op, args);
  }
};

TEST_F(BindSoundManagerTest, EveryOverloadIsBoundByItsArgumentCount) {
  const auto* type = engine::Registry::Instance().FindClass("SoundManager");
  // Must stop the test here, since the loop below dereferences the type.
  ASSERT_NE(type, nullptr);
  struct Case {
    const char* op;
    std::vector<size_t> arities;
  };
  const Case cases[] = {
      {"PlayMusic", {1, 4, 6, 8}}, {"PlaySound", {1, 2, 4}},       {"PlayUISound", {1, 2}}, {"PlayBusHorn", {2}},
      {"PlayBusSong", {2}},        {"PlayConverSationSound", {1}}, {"StopAll", {0, 1}},     {"StopAllMusic", {0, 1}},
      {"GetAudio", {1}},           {"GetMusicAudio", {1}},         {"GetSoundAudio", {1}},  {"GetUISoundAudio", {1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.op);
    // Looks up by name and argument count only, so overloads that share a count, such as PlaySound
    // with a volume or a loop flag, are covered by a separate test below.
    for (size_t arity : c.arities) EXPECT_NE(type->FindOperation(c.op, arity), nullptr) << arity;
  }
}

TEST_F(BindSoundManagerTest, ClipsArePassedByNameAndAMissingOneIsNone) {
  prefs_test::ScopedLogCapture log;
  auto id = Call("PlayMusic", {Value("test-bind-click")});
  ASSERT_TRUE(id) << id.error();
  EXPECT_EQ(SoundManager::GetAudio(static_cast<int>(id.value().AsInt()))->clip()->name(), "test-bind-click");
  // The text "none" stands for no clip: the call itself succeeds and the manager logs the error.
  // An unknown name is different, as it fails in the conversion and the call returns the error.
  ASSERT_TRUE(Call("PlayMusic", {Value("none")}));
  EXPECT_EQ(log.Errors().back(), "Sound Manager: Audio clip is null, cannot play music");
  auto unknown = Call("PlaySound", {Value("no-such-clip")});
  ASSERT_FALSE(unknown);
  EXPECT_NE(unknown.error().find("no audio clip named \"no-such-clip\""), std::string::npos) << unknown.error();
}

TEST_F(BindSoundManagerTest, PlaySoundTellsALoopFlagFromAVolume) {
  struct Case {
    Value second;
    float volume;
    bool loop;
  };
  // The second argument is judged by its content, even when it comes as text: "true" is a loop
  // flag and leaves the volume at 1, while "0.25" is a volume and leaves the loop off. Text that
  // is neither, like "loud", is refused.
  const Case cases[] = {
      {Value("true"), 1, true}, {Value(false), 1, false}, {Value("0.25"), 0.25f, false}, {Value(0.75), 0.75f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.second.Describe());
    auto id = Call("PlaySound", {Value("test-bind-click"), c.second});
    ASSERT_TRUE(id) << id.error();
    Audio* audio = SoundManager::GetAudio(static_cast<int>(id.value().AsInt()));
    EXPECT_FLOAT_EQ(audio->initTargetVolume, c.volume);
    EXPECT_EQ(audio->loop, c.loop);
  }
  auto bad = Call("PlaySound", {Value("test-bind-click"), Value("loud")});
  ASSERT_FALSE(bad);
  EXPECT_NE(bad.error().find("volume or a loop flag"), std::string::npos);
}

TEST_F(BindSoundManagerTest, SoundsAreFoundAndDrivenByTheirId) {
  const int music = SoundManager::PlayMusic(song);
  const int click = static_cast<int>(Call("PlayUISound", {Value("test-bind-click")}).value().AsInt());
  // The same operation takes an id written as text or a clip name.
  EXPECT_EQ(Call("GetAudio", {Value(std::to_string(music))}).value().AsInt(), music);
  EXPECT_EQ(Call("GetAudio", {Value("test-bind-click")}).value().AsInt(), click);
  // The id exists but belongs to an interface sound, so the music lookup finds nothing. The unused
  // id 99 also gives none, not an error.
  EXPECT_TRUE(Call("GetMusicAudio", {Value(click)}).value().IsNone());
  EXPECT_TRUE(Call("GetAudio", {Value("99")}).value().IsNone());
  // Operations of Audio are called like static ones, with the sound's id as the first argument
  // choosing the sound. Stop only marks it as stopping, so the entry can still be found and played
  // again below.
  ASSERT_TRUE(InvokeStatic("Audio", "Stop", {Value(std::to_string(music))}));
  EXPECT_TRUE(SoundManager::GetAudio(music)->stopping);
  ASSERT_TRUE(InvokeStatic("Audio", "Play", {Value(music), Value("0.3")}));
  EXPECT_FLOAT_EQ(SoundManager::GetAudio(music)->targetVolume, 0.3f);
  EXPECT_TRUE(InvokeStatic("Audio", "Pause", {Value("12345")})) << "an id of no sound does nothing";
}

TEST_F(BindSoundManagerTest, TheFactorsAndTheManagerAreReachableByName) {
  ASSERT_TRUE(engine::SetStatic("SoundManager", "globalMusicVolume", Value(0.0)));
  EXPECT_EQ(SoundManager::musicVol, 0);
  ASSERT_TRUE(engine::SetStatic("SoundManager", "UISoundsVol", Value("0.25")));
  // Written under one name and read under another: both reach the same factor.
  EXPECT_FLOAT_EQ(engine::GetStatic("SoundManager", "globalUISoundsVolume").value().AsDouble(), 0.25);
  // This read must come before the next one. "_instance" only looks and gives none while there is
  // no manager, whereas reading "instance" creates it, after which both refer to the same
  // component.
  EXPECT_TRUE(engine::GetStatic("SoundManager", "_instance").value().IsNone());
  auto manager = engine::GetStatic("SoundManager", "instance");
  ASSERT_TRUE(manager);
  EXPECT_EQ(manager.value().AsComponent(), SoundManager::_instance.get());
  EXPECT_EQ(engine::GetStatic("SoundManager", "gameobject").value().AsObject()->name(), "TovikSoundManager");
  EXPECT_FALSE(engine::SetStatic("SoundManager", "initialized", Value(false))) << "read only";
}

}  // namespace
}  // namespace audio_test
