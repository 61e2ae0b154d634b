/*
 * These tests drive a whole Engine frame by frame and check how scene loads, unloads and cancels
 * take effect. A request made through the scene manager only queues work, and a later Frame()
 * carries it out, so the tests ask first, step frames and then look. Builders registered by name
 * create a root object with a Probe, whose callbacks write to a shared journal; reading that
 * journal with Take() also empties it, so each check sees just what happened since the last one.
 * Frames advance by 1/60 s, which is how load times turn into the frame counts used here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Probe.h"
#include "platform/engine/Log.h"

using namespace engine;
using testing_support::Journal;
using testing_support::Probe;

namespace {

// Each test starts with Menu as the single loaded and active scene and with an empty journal.
class SceneManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Half a second is 30 frames of 1/60 s; a background load that is not held takes effect in the
    // 31st, hence the many Frames(31) calls below.
    engine.scenes().asyncLoadSeconds = 0.5;
    for (const char* name : {"Menu", "Level", "Overlay"})
      engine.scenes().Register(
          name, [this, name] { GameObject::Create(std::string(name) + "Root")->AddComponent<Probe>(name, &journal); });
    // The load must be followed by a frame, as nothing is built until then. Menu's own wake-up
    // lines are then dropped so that expected strings begin with what the test caused.
    engine.scenes().LoadScene("Menu");
    engine.Frame();
    journal.Take();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame();
  }
  // Declared before the engine and so destroyed after it: the probes hold a pointer to the journal
  // and may still report while the engine is torn down.
  Journal journal;
  Engine engine;
};

TEST_F(SceneManagerTest, AsyncLoadRisesToPointNineAndWaitsForActivation) {
  auto op = engine.scenes().LoadSceneAsync("Level");
  ASSERT_TRUE(op);
  op->allowSceneActivation = false;
  EXPECT_FLOAT_EQ(op->progress(), 0.0f);
  Frames(15);  // a quarter second of the half-second load
  // Loading covers only the range up to 0.9: 15 frames are 0.25 s, half of the load, and 0.9 *
  // 0.25 / 0.5 = 0.45.
  EXPECT_NEAR(op->progress(), 0.45f, 1e-4);
  // In all 75 frames, or 1.25 s, have passed, well beyond the load time, so only the missing
  // permission keeps progress at 0.9.
  Frames(60);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(engine.scenes().GetActiveScene().name, "Menu");

  op->allowSceneActivation = true;
  engine.Frame();
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(engine.scenes().GetActiveScene().name, "Level");
  // The old scene is fully torn down before the new one wakes, and Start comes last, within the
  // same frame.
  EXPECT_EQ(journal.Take(), "Menu.OnDisable Menu.OnDestroy Level.Awake Level.OnEnable Level.Pause(false) Level.Start");
}

TEST_F(SceneManagerTest, AHeldLoadHoldsBackLaterSceneOperations) {
  auto held = engine.scenes().LoadSceneAsync("Level");
  held->allowSceneActivation = false;
  // Even an immediate additive load waits its turn: operations take effect in the order asked, and
  // the held one is in front.
  engine.scenes().LoadScene("Overlay", LoadSceneMode::Additive);
  Frames(120);
  EXPECT_EQ(engine.scenes().GetActiveScene().name, "Menu");
  EXPECT_EQ(FindObject("OverlayRoot"), nullptr);
  held->allowSceneActivation = true;
  engine.Frame();
  EXPECT_EQ(engine.scenes().GetActiveScene().name, "Level") << "both ran in order in one frame start";
  EXPECT_NE(FindObject("OverlayRoot"), nullptr);
}

// A single load replaces the scenes that an earlier background load would
// replace or add to: that load is cancelled, held or not, and nothing of its
// scene is ever built; the single load does not wait behind it.
TEST_F(SceneManagerTest, ASingleLoadCancelsTheBackgroundLoadsAskedBeforeIt) {
  struct Case {
    const char* what;
    LoadSceneMode mode;
    bool held;
    // Chosen to stop the load at a known stage: 10 frames leave it at about 0.9 * 10 / 30 = 0.3,
    // while 60 frames bring a held load to its stop at 0.9.
    int framesBefore;
  };
  auto log = std::make_shared<CaptureSink>();
  Logger::Instance().AddSink(log);
  for (const Case& c :
       {Case{"in flight", LoadSceneMode::Single, false, 10}, Case{"held at 0.9", LoadSceneMode::Single, true, 60},
        Case{"additive", LoadSceneMode::Additive, false, 10}}) {
    auto op = engine.scenes().LoadSceneAsync("Level", c.mode);
    op->allowSceneActivation = !c.held;
    Frames(c.framesBefore);
    // Each case needs an unfinished load; a finished one would have nothing left to cancel.
    ASSERT_FALSE(op->isDone()) << c.what;
    const float progress = op->progress();
    log->Clear();

    engine.scenes().LoadScene("Overlay");
    // Checked before the next frame: the cancel happens in the LoadScene call itself, not when the
    // new scene comes up.
    EXPECT_TRUE(op->isCancelled()) << c.what;
    engine.Frame();
    EXPECT_EQ(engine.scenes().GetActiveScene().name, "Overlay") << c.what;
    op->allowSceneActivation = true;  // too late: it is out of the queue
    Frames(60);
    EXPECT_FALSE(op->isDone()) << c.what;
    // A cancelled load keeps the progress it had, as the 60 extra frames would otherwise have
    // carried it to the end.
    EXPECT_FLOAT_EQ(op->progress(), progress) << c.what;
    EXPECT_EQ(engine.scenes().sceneCount(), 1) << c.what;
    EXPECT_EQ(journal.Take(),
              "Menu.OnDisable Menu.OnDestroy Overlay.Awake Overlay.OnEnable Overlay.Pause(false) Overlay.Start")
        << c.what;
    EXPECT_EQ(log->CountContaining("Scene 'Level' will not be activated: the load of 'Overlay' replaces it"), 1)
        << c.what;

    // Puts Menu back as the only scene for the next case and discards the lines this causes, since
    // all cases share one engine and journal.
    engine.scenes().LoadScene("Menu");
    engine.Frame();
    journal.Take();
  }
  Logger::Instance().RemoveSink(log);
}

// What is asked after the single load belongs to the scene it brings.
TEST_F(SceneManagerTest, BackgroundLoadsAskedAfterASingleLoadAreKept) {
  engine.scenes().LoadScene("Level");
  auto overlay = engine.scenes().LoadSceneAsync("Overlay", LoadSceneMode::Additive);
  // The first frame brings in Level, and the overlay still needs only the usual 31 frames although
  // it was queued behind it.
  Frames(31);
  EXPECT_TRUE(overlay->isDone());
  EXPECT_FALSE(overlay->isCancelled());
  EXPECT_EQ(engine.scenes().GetActiveScene().name, "Level");
  EXPECT_EQ(engine.scenes().sceneCount(), 2);
}

TEST_F(SceneManagerTest, ACancelledLoadNeverTakesEffectNorHoldsBackTheNextOne) {
  auto held = engine.scenes().LoadSceneAsync("Level");
  held->allowSceneActivation = false;
  auto overlay = engine.scenes().LoadSceneAsync("Overlay", LoadSceneMode::Additive);
  Frames(60);
  engine.scenes().Cancel(held);
  held->allowSceneActivation = true;
  Frames(31);  // the overlay's own half second, counted from the cancel
  EXPECT_TRUE(held->isCancelled());
  EXPECT_FALSE(held->isDone());
  EXPECT_TRUE(overlay->isDone());
  EXPECT_EQ(engine.scenes().GetActiveScene().name, "Menu");
  // Only overlay lines appear: Menu was never replaced, and Level was never built although it was
  // allowed to activate after the cancel.
  EXPECT_EQ(journal.Take(), "Overlay.Awake Overlay.OnEnable Overlay.Pause(false) Overlay.Start");

  engine.scenes().Cancel(overlay);  // done already: stays done
  EXPECT_TRUE(overlay->isDone());
  EXPECT_FALSE(overlay->isCancelled());
  // A null operation has to be accepted; the test only requires that the call returns normally.
  engine.scenes().Cancel(nullptr);
}

TEST_F(SceneManagerTest, AdditiveLoadKeepsTheLoadedScenesAndTheActiveOne) {
  auto op = engine.scenes().LoadSceneAsync("Overlay", LoadSceneMode::Additive);
  Frames(31);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(engine.scenes().sceneCount(), 2);
  EXPECT_EQ(engine.scenes().GetActiveScene().name, "Menu");
  EXPECT_NE(FindObject("MenuRoot"), nullptr);
  EXPECT_NE(FindObject("OverlayRoot"), nullptr);

  // Unloading runs in the background too and gets the same 31 frames as a load.
  engine.scenes().UnloadSceneAsync("Overlay");
  Frames(31);
  EXPECT_EQ(engine.scenes().sceneCount(), 1);
  EXPECT_EQ(FindObject("OverlayRoot"), nullptr);
}

TEST_F(SceneManagerTest, SceneLoadedEventNamesTheSceneAndMode) {
  std::vector<std::string> seen;
  // The token is the only handle for taking the listener off again; the Menu load after the
  // removal must leave no entry in the list.
  const int token = engine.scenes().AddSceneLoaded([&](const Scene& s, LoadSceneMode mode) {
    seen.push_back(s.name + (mode == LoadSceneMode::Single ? "/single" : "/additive"));
  });
  engine.scenes().LoadScene("Level");
  engine.scenes().LoadScene("Overlay", LoadSceneMode::Additive);
  engine.Frame();
  engine.scenes().RemoveSceneLoaded(token);
  engine.scenes().LoadScene("Menu");
  engine.Frame();
  EXPECT_EQ(seen, (std::vector<std::string>{"Level/single", "Overlay/additive"}));
}

// A listener that throws is logged; the listeners after it still hear of
// the scene, and the frame goes on to start it.
TEST_F(SceneManagerTest, ASceneLoadedListenerThatThrowsIsLoggedAndTheOthersStillHear) {
  auto capture = std::make_shared<CaptureSink>();
  // The logger is shared by the whole process, so a sink added here has to be removed again or it
  // would stay for later tests.
  Logger::Instance().AddSink(capture);
  std::vector<std::string> heard;
  engine.scenes().AddSceneLoaded([](const Scene&, LoadSceneMode) { throw std::runtime_error("listener broke"); });
  engine.scenes().AddSceneLoaded([&](const Scene& s, LoadSceneMode) { heard.push_back(s.name); });
  engine.scenes().LoadScene("Level");
  EXPECT_NO_THROW(engine.Frame());
  Logger::Instance().RemoveSink(capture);
  EXPECT_EQ(heard, std::vector<std::string>{"Level"});
  EXPECT_EQ(capture->CountContaining("scene-loaded handler for 'Level': listener broke"), 1);
  EXPECT_EQ(journal.Take(), "Menu.OnDisable Menu.OnDestroy Level.Awake Level.OnEnable Level.Pause(false) Level.Start");
}

// A scene may build into an object kept from an earlier scene: what it adds
// there wakes with the scene like everything else it built.
// A builder that throws, even what is no std::exception, is logged; what it
// built before comes up, and the game goes on.
TEST_F(SceneManagerTest, ABuilderThatThrowsIsLoggedAndTheFrameGoesOn) {
  auto capture = std::make_shared<CaptureSink>();
  Logger::Instance().AddSink(capture);
  engine.scenes().Register("Broken", [this] {
    GameObject::Create("BuiltFirst")->AddComponent<Probe>("First", &journal);
    // An int is thrown on purpose: a handler for std::exception alone would let it escape from the
    // frame.
    throw 42;
  });
  engine.scenes().LoadScene("Broken");
  EXPECT_NO_THROW(engine.Frame());
  Logger::Instance().RemoveSink(capture);
  EXPECT_EQ(capture->CountContaining("Scene 'Broken' failed to build"), 1);
  EXPECT_EQ(journal.Take(), "Menu.OnDisable Menu.OnDestroy First.Awake First.OnEnable First.Pause(false) First.Start");
  EXPECT_EQ(engine.scenes().GetActiveScene().name, "Broken");
}

TEST_F(SceneManagerTest, WhatASceneBuildsUnderAKeptObjectWakesWithIt) {
  GameObject* kept = GameObject::Create("Kept");
  DontDestroyOnLoad(kept);
  // Lets the kept object go through a frame before the load, so the builder adds a child to an
  // object that already exists in the running game.
  engine.Frame();
  engine.scenes().Register("Extra",
                           [this, kept] { GameObject::Create("Extra", kept)->AddComponent<Probe>("extra", &journal); });
  engine.scenes().LoadScene("Extra");
  engine.Frame();
  // Searches for one entry instead of comparing the whole journal, which also holds the lines of
  // Menu going away.
  EXPECT_NE(journal.Take().find("extra.Awake"), std::string::npos);
  EXPECT_TRUE(kept->FindChild("Extra")->activeInHierarchy());
}

// The freed memory goes back to the system once at the end of each frame in
// which a single load took effect, and at no other frame.
TEST(SceneManagerFreedMemoryTest, FreedMemoryGoesBackAfterEachSingleLoadOnly) {
  struct Case {
    const char* what;
    std::function<void(SceneManager&)> ask;
    // The number of the frame in which the request takes effect, counted from 1: the next frame
    // for immediate loads, the 31st for background work.
    int framesUntilDone;
    // Expected calls of the hook over the whole case. Two single loads in one frame count once,
    // because memory is returned per frame and not per load.
    int returns;
  };
  const std::vector<Case> cases{
      {"a single load", [](SceneManager& s) { s.LoadScene("Level"); }, 1, 1},
      {"an additive load", [](SceneManager& s) { s.LoadScene("Overlay", LoadSceneMode::Additive); }, 1, 0},
      {"a background single load", [](SceneManager& s) { s.LoadSceneAsync("Level"); }, 31, 1},
      {"an unload", [](SceneManager& s) { s.UnloadSceneAsync("Menu"); }, 31, 0},
      {"two single loads asked at once", [](SceneManager& s) { s.LoadScene("Level"), s.LoadScene("Menu"); }, 1, 1},
      {"nothing", [](SceneManager&) {}, 1, 0},
  };
  for (const Case& c : cases) {
    int returns = 0;
    // The hook writes to a local counter declared before the engine, so the counter outlives it.
    // This also explains the plain TEST: the fixture's engine has no such hook.
    Engine engine({.returnFreedMemory = [&returns] { ++returns; }});
    engine.scenes().asyncLoadSeconds = 0.5;
    for (const char* name : {"Menu", "Level", "Overlay"})
      engine.scenes().Register(name, [name] { GameObject::Create(std::string(name) + "Root"); });
    engine.scenes().LoadScene("Menu");
    engine.Frame();
    // Loading Menu is itself a single load and may have counted, so the counter restarts before
    // the request under test.
    returns = 0;
    c.ask(engine.scenes());
    // Runs one frame fewer than needed, so 31 gives 30 frames here and 1 gives none; the next
    // Frame() is then exactly the one that should return memory.
    for (int frame = 1; frame < c.framesUntilDone; ++frame) engine.Frame();
    EXPECT_EQ(returns, 0) << c.what << ": nothing before the load takes effect";
    engine.Frame();
    EXPECT_EQ(returns, c.returns) << c.what;
    for (int frame = 0; frame < 5; ++frame) engine.Frame();
    EXPECT_EQ(returns, c.returns) << c.what << ": once, not every frame after";
  }
}

}  // namespace
