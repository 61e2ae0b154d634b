/*
 * Tests how UseOfPrefListner behaves over frames and scene loads, by reading the calls it makes
 * from the log. The scene "Start" builds an object with the component. The first test then steps
 * single frames to see when the wait time and the handler are set, and the second loads further
 * scenes to see that the component survives and reports them.
 */
#include <gtest/gtest.h>

#include "PrefListnerFixture.h"
#include "platform/engine/GameObject.h"
#include "state/UseOfPrefListner.h"

namespace {

using native_test::PrefListnerTest;

class UseOfPrefListnerTest : public PrefListnerTest {
 protected:
  UseOfPrefListnerTest() {
    engine.scenes().Register("Start",
                             [] { engine::GameObject::Create("Listener")->AddComponent<Holmvik::UseOfPrefListner>(); });
  }
};

TEST_F(UseOfPrefListnerTest, StartsListeningAtOnceAndSetsTheWaitTimerOnAFollowingFrame) {
  Load("Start");  // the frame that creates it
  EXPECT_GE(Calls("CurrentLoadedScene"), 1);
  EXPECT_EQ(Args("CurrentLoadedScene"), "object|Start|-2|-2");
  EXPECT_EQ(Calls("updateWaitTime"), 0) << "the 0-second delay still waits for a following frame";
  EXPECT_EQ(Calls("SetHandler"), 0);
  engine.Frame();
  EXPECT_EQ(Calls("updateWaitTime"), 1);
  EXPECT_EQ(Args("updateWaitTime"), "2400");
  EXPECT_EQ(Calls("SetHandler"), 1);
  EXPECT_EQ(Args("SetHandler"), "object");
  // Both iterators point into this one copy of the log, so comparing them compares the order of
  // the lines.
  const auto lines = log->Lines();
  const auto wait = std::find(lines.begin(), lines.end(), "UnityInitializer: updateWaitTime 2400");
  const auto handler = std::find(lines.begin(), lines.end(), "UnityInitializer: SetHandler");
  ASSERT_NE(wait, lines.end());
  EXPECT_LT(wait, handler) << "the wait time, then the handler";
  // A long frame would bring out a timer that repeats.
  engine.Frame(10.0);
  EXPECT_EQ(Calls("updateWaitTime"), 1) << "once only";
}

TEST_F(UseOfPrefListnerTest, StaysAcrossSceneLoadsAndReportsEachOne) {
  Load("Start");
  // The count for "Start" is pinned only from below in the test above, so this test measures the
  // increase from here.
  const int reported = Calls("CurrentLoadedScene");
  Load("First");
  Load("Second");
  EXPECT_EQ(Calls("CurrentLoadedScene"), reported + 2);
  EXPECT_EQ(Args("CurrentLoadedScene"), "object|Second|-2|-2");
  EXPECT_NE(engine::FindObjectOfType<Holmvik::UseOfPrefListner>(), nullptr);
  EXPECT_EQ(log->CountExactly("UnityInitializer: CurrentLoadedScene First"), 1);
}

}  // namespace
