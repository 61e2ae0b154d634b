/*
 * Checks finding UI objects by a slash-separated path of names, and what CreateUiObject sets up.
 * The fixture holds twin siblings and two roots of the same name, so a lookup has to choose
 * between equal names and also try the next root when the first leads nowhere.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiObjects.h"

namespace engine {
namespace {

class FindByPathTest : public uitest::UiFixture {
 protected:
  // Canvas/PausePanel/{Resume, Resume, Quit}, then a second Canvas/Shop/Buy.
  FindByPathTest() {
    canvas = CreateUiObject("Canvas");
    pausePanel = CreateUiObject("PausePanel", canvas);
    // The creation order matters here: the tests expect the first Resume to win over its twin.
    resume = CreateUiObject("Resume", pausePanel);
    resumeTwin = CreateUiObject("Resume", pausePanel);
    quit = CreateUiObject("Quit", pausePanel);
    secondCanvas = CreateUiObject("Canvas");
    buy = CreateUiObject("Buy", CreateUiObject("Shop", secondCanvas));
  }
  GameObject *canvas, *pausePanel, *resume, *resumeTwin, *quit, *secondCanvas, *buy;
};

TEST_F(FindByPathTest, WalksNamesFromASceneRoot) {
  // An empty name between or after slashes matches nothing, so a doubled or trailing slash makes
  // the lookup fail.
  const struct {
    const char* path;
    GameObject* expected;
  } cases[] = {
      {"/Canvas", canvas},
      {"/Canvas/PausePanel/Resume", resume},  // the first of two twins
      {"/Canvas/PausePanel/Quit", quit},
      {"Canvas/PausePanel", pausePanel},  // the leading slash is optional
      {"/Canvas/Shop/Buy", buy},          // only the second Canvas has a Shop
      {"/PausePanel/Resume", nullptr},    // not a root
      {"/Canvas/PausePanel/Missing", nullptr},
      {"/Canvas//Resume", nullptr},
      {"/Canvas/PausePanel/", nullptr},
      {"/", nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases) EXPECT_EQ(FindByPath(c.path), c.expected) << '"' << c.path << '"';
}

TEST_F(FindByPathTest, FindsInactiveButNotDestroyedObjects) {
  pausePanel->SetActive(false);
  EXPECT_EQ(FindByPath("/Canvas/PausePanel/Quit"), quit);

  Destroy(resume);
  // The destroyed twin must be passed over straight away, before any frame has run, and the lookup
  // must give the same answer after one.
  EXPECT_EQ(FindByPath("/Canvas/PausePanel/Resume"), resumeTwin);
  engine.Frame();
  EXPECT_EQ(FindByPath("/Canvas/PausePanel/Resume"), resumeTwin);
  Destroy(resumeTwin);
  // With both twins destroyed there is nothing left to fall back on, again without waiting for a
  // frame.
  EXPECT_EQ(FindByPath("/Canvas/PausePanel/Resume"), nullptr);
}

TEST_F(FindByPathTest, CreateUiObjectGivesARectTransformUnderTheParent) {
  EXPECT_NE(resume->GetComponent<RectTransform>(), nullptr);
  EXPECT_EQ(resume->parent(), pausePanel);
  EXPECT_EQ(resume->name(), "Resume");
  EXPECT_EQ(canvas->parent(), nullptr);
}

}  // namespace
}  // namespace engine
