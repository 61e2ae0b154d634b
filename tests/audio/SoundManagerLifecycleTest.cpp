// The manager over a run: the per-frame release, pausing and resuming,
// going to the background and back, and the clean-up at a scene load.
#include <functional>

#include "audio/SoundManagerFixture.h"
#include "platform/engine/Application.h"

namespace audio_test {
namespace {

// Checks both sides of the release: after two frames (0.033 s) the click still has its output, and
// the third frame, which reaches its 0.05 s, takes it away. The source component leaves the
// manager's object too, while the entry keeps its place in the sounds table.
TEST_F(SoundManagerTest, AFinishedOneShotGivesUpItsOutputInTheFrameItEnds) {
  const int id = SoundManager::PlaySound(click);  // 0.05 s: three frames
  Frames(2);
  ASSERT_TRUE(SoundManager::GetAudio(id)->audioSource);
  EXPECT_TRUE(SoundManager::GetAudio(id)->playing);
  Frames(1);
  Audio* audio = SoundManager::GetAudio(id);
  EXPECT_FALSE(audio->audioSource);
  EXPECT_FALSE(audio->playing);
  EXPECT_EQ(SoundManager::gameobject()->GetComponents<engine::AudioSource>().size(), 0u);
  EXPECT_EQ(SoundManager::soundsAudio->size(), 1u) << "the entry itself stays until the next scene load";
}

TEST_F(SoundManagerTest, PlayingAReleasedEntryAgainGivesItANewOutput) {
  const int id = SoundManager::PlaySound(click);
  // Twelve frames, four times the length of the click, so the output is certain to be released
  // before Play is called on the entry.
  Seconds(0.2);
  Audio* audio = SoundManager::GetAudio(id);
  ASSERT_FALSE(audio->audioSource);
  audio->Play();
  ASSERT_TRUE(audio->audioSource);
  EXPECT_TRUE(Sounding(id));
  EXPECT_EQ(audio->audioSource->clip, click);
  // A played entry starts at volume 0, so its level can only be read after a frame; with a zero
  // fade-in, one frame is enough to reach the target of 1.
  Frames(1);
  EXPECT_FLOAT_EQ(Heard(id), 1.0f) << "back at the level it was created with";
}

// Pausing music before anything has played does nothing; so do the other
// operations, which find no tables to walk.
TEST_F(SoundManagerTest, OperationsBeforeTheFirstSoundDoNothing) {
  const std::function<void()> operations[] = {
      SoundManager::PauseAllMusic,           SoundManager::PauseAll,          SoundManager::PauseAllSounds,
      SoundManager::PauseAllUISounds,        SoundManager::ResumeAll,         SoundManager::ResumeAllMusic,
      SoundManager::ResumeAllSounds,         SoundManager::ResumeAllUISounds, [] { SoundManager::StopAll(); },
      [] { SoundManager::StopAllMusic(2); }, SoundManager::StopAllSounds,     SoundManager::StopAllUISounds,
  };
  for (const auto& operation : operations) operation();
  // None of the calls may create the manager as a side effect. Id 0 is the one to ask for, since
  // it is the first the counter hands out.
  EXPECT_FALSE(SoundManager::initialized);
  EXPECT_FALSE(SoundManager::_instance);
  EXPECT_EQ(engine::FindObject("TovikSoundManager"), nullptr);
  EXPECT_EQ(SoundManager::GetAudio(0), nullptr);
}

TEST_F(SoundManagerTest, PausedSoundsKeepTheirOutputAndResumeWhereTheyWere) {
  const int music = SoundManager::PlayMusic(song);
  const int sound = SoundManager::PlaySound(thanks);
  Seconds(0.5);
  SoundManager::PauseAllMusic();
  SoundManager::PauseAllSounds();
  // Longer than the 1 s that `thanks` has left, so a clip that ran on while paused would have
  // ended by now.
  Seconds(3);
  Audio* paused = SoundManager::GetAudio(sound);
  EXPECT_TRUE(paused->paused);
  EXPECT_FALSE(paused->playing);
  ASSERT_TRUE(paused->audioSource) << "paused sounds are not released";
  EXPECT_NEAR(paused->audioSource->time(), 0.5, 1e-3);
  SoundManager::ResumeAllSounds();
  SoundManager::ResumeAllMusic();
  Frames(1);
  EXPECT_TRUE(Sounding(music));
  EXPECT_TRUE(Sounding(sound));
  EXPECT_FALSE(SoundManager::GetAudio(sound)->paused);
  // With the frame already run since resuming, this makes 61 frames, about 1.017 s, just past the
  // 1 s that was left.
  Seconds(1);
  EXPECT_FALSE(Sounding(sound)) << "the rest of its 1.5 s";
}

// The game's pause screen paused the music; the phone went to the background
// and came back: everything resumes, that music included.
TEST_F(SoundManagerTest, ComingBackFromTheBackgroundResumesEverything) {
  const int music = SoundManager::PlayMusic(song);
  const int ui = SoundManager::PlayUISound(song);
  Seconds(1);
  SoundManager::PauseAllMusic();
  Frames(1);
  EXPECT_FALSE(Sounding(music));
  engine::Application::SetPaused(true);
  // Checked with no frame in between: going to the background silences the outputs at once.
  EXPECT_FALSE(Sounding(ui));
  Seconds(2);
  // The interface sound ran 61 frames before the pause, 1.017 s, and the tolerance of 0.02 leaves
  // room for that extra frame. The two seconds spent paused must not add to it.
  EXPECT_NEAR(SoundManager::GetAudio(ui)->audioSource->time(), 1.0, 0.02) << "no time passes in the background";
  engine::Application::SetPaused(false);
  Frames(1);
  EXPECT_TRUE(Sounding(music));
  EXPECT_TRUE(Sounding(ui));
  EXPECT_FALSE(SoundManager::GetAudio(music)->paused);
}

// Starts its music in Awake, so a scene that builds one has music playing before its first frame.
// The clip comes in through the constructor because Awake already needs it.
class Jukebox : public engine::Component {
 public:
  explicit Jukebox(std::shared_ptr<engine::AudioClip> clip) : clip_(std::move(clip)) {}
  void Awake() override { id = SoundManager::PlayMusic(clip_); }
  // Manager ids count up from 0, so -1 means Awake has not run.
  int id = -1;

 private:
  std::shared_ptr<engine::AudioClip> clip_;
};

class SoundSceneLoadTest : public SoundManagerTest {
 protected:
  SoundSceneLoadTest() {
    eng.scenes().Register("Street", [this] { street = engine::GameObject::Create("street"); });
    eng.scenes().Register("Menu", [] {});
    eng.scenes().Register("Radio",
                          [this] { jukebox = engine::GameObject::Create("radio")->AddComponent<Jukebox>(otherSong); });
    Load("Street");
  }
  // Loads a scene and runs one frame, so a test sees the state after the new scene's first frame.
  void Load(const char* scene) {
    eng.scenes().LoadScene(scene);
    Frames(1);
  }
  // Both are filled in by the scene builders above: `street` by the load in the constructor,
  // `jukebox` only once Radio is loaded.
  engine::GameObject* street = nullptr;
  Jukebox* jukebox = nullptr;
};

TEST_F(SoundSceneLoadTest, ALoadKeepsPersistentMusicAndClearsTheRest) {
  const int gone = SoundManager::PlayMusic(otherSong);
  Frames(1);
  const int kept = SoundManager::PlayMusic(song, 0.5f, true, true);  // `gone` fades out meanwhile
  const int sound = SoundManager::PlaySound(song, 1.0f, true, nullptr);
  const int placed = SoundManager::PlaySound(song, 1.0f, true, street->transform());
  const int ui = SoundManager::PlayUISound(song);
  // Half a second, half of the default one-second fade, so the load arrives while `gone` is still
  // fading out. The other clips last 60 s and cannot have ended by themselves.
  Frames(30);
  Load("Menu");
  EXPECT_TRUE(Sounding(kept));
  EXPECT_NE(SoundManager::GetMusicAudio(kept), nullptr);
  EXPECT_EQ(SoundManager::GetAudio(gone), nullptr);
  for (int id : {sound, placed, ui}) EXPECT_EQ(SoundManager::GetAudio(id), nullptr);
  // The load empties these tables but leaves them in place, so they can still be dereferenced.
  EXPECT_TRUE(SoundManager::soundsAudio->empty());
  EXPECT_TRUE(SoundManager::UISoundsAudio->empty());
  EXPECT_EQ(SoundManager::musicAudio->size(), 1u);
  EXPECT_EQ(SoundManager::gameobject()->GetComponents<engine::AudioSource>().size(), 1u)
      << "the released outputs are gone from the manager's object";
}

// Neither track is persistent. What separates them is that `old` has had a frame to be heard in,
// while the jukebox's music was only just started by the scene being loaded.
TEST_F(SoundSceneLoadTest, MusicTheNewSceneStartedBeforeItsFirstFrameSurvives) {
  const int old = SoundManager::PlayMusic(song);
  Frames(1);
  eng.scenes().LoadScene("Radio");
  Frames(1);
  ASSERT_NE(jukebox, nullptr);
  EXPECT_EQ(SoundManager::GetAudio(old), nullptr) << "heard already, and not persistent";
  ASSERT_NE(SoundManager::GetAudio(jukebox->id), nullptr);
  EXPECT_TRUE(Sounding(jukebox->id));
}

TEST_F(SoundSceneLoadTest, TheManagerItselfSurvivesSceneLoads) {
  SoundManager::PlaySound(click);
  SoundManager* manager = SoundManager::instance();
  Load("Menu");
  Load("Street");
  // Compares pointers, so a manager destroyed and made again under the same name would not pass
  // for the first one.
  EXPECT_EQ(SoundManager::instance(), manager);
  EXPECT_EQ(engine::FindObject("TovikSoundManager"), manager->gameObject());
}

}  // namespace
}  // namespace audio_test
