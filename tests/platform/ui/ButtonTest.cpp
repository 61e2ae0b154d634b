/*
 * Presses buttons through Click and checks when a press is taken, which listeners and scene
 * bindings it runs, and in what order. The listeners write to the fixture's calls, so that list is
 * the record of a press. Several tests change the button or its listeners in the middle of a
 * press, or destroy what it points at. They rest on Destroy only marking an object, which stays in
 * memory until the frame ends.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiObjects.h"

namespace engine {
namespace {

class ButtonTest : public uitest::UiFixture {
 protected:
  ButtonTest() {
    // The panel sits between canvas and button so that a test can switch off a parent and leave
    // the button's own state alone.
    panel = CreateUiObject("PausePanel", CreateUiObject("Canvas"));
    button = CreateUiObject("Resume", panel)->AddComponent<Button>();
    button->onClick.AddListener([this] { calls.push_back("first"); });
  }
  GameObject* panel;
  Button* button;
  std::vector<std::string> calls;
};

TEST_F(ButtonTest, PressFiresOnlyWhenItCould) {
  const struct {
    const char* what;
    std::function<void(Button*, GameObject* panel)> setup;
    const char* reason;
  } cases[] = {
      {"ready", [](Button*, GameObject*) {}, ""},
      {"not interactable", [](Button* b, GameObject*) { b->interactable = false; }, "not interactable"},
      {"object inactive", [](Button* b, GameObject*) { b->gameObject()->SetActive(false); },
       "inactive in the hierarchy"},
      {"parent inactive", [](Button*, GameObject* p) { p->SetActive(false); }, "inactive in the hierarchy"},
      {"component disabled", [](Button* b, GameObject*) { b->SetEnabled(false); }, "disabled"},
      {"destroyed", [](Button* b, GameObject*) { Destroy(b); }, "destroyed"},
  };
  for (const auto& c : cases) {
    calls.clear();
    // The case before may have hidden the panel or destroyed its button, so each starts with the
    // panel shown and a new button.
    panel->SetActive(true);
    button = CreateUiObject("Resume", panel)->AddComponent<Button>();
    button->onClick.AddListener([this] { calls.push_back("fired"); });
    // No frame runs in this loop, so even the destroyed button can still be asked for its reason
    // below.
    c.setup(button, panel);
    const bool ready = std::string(c.reason).empty();
    EXPECT_EQ(button->NotClickableReason(), c.reason) << c.what;
    // Click has to agree with NotClickableReason, and a refused press must run no listener.
    EXPECT_EQ(button->Click(), ready) << c.what;
    EXPECT_EQ(calls.size(), ready ? 1u : 0u) << c.what;
  }
}

TEST_F(ButtonTest, ListenersRunInOrderAndListChangesWaitForTheNextPress) {
  int third = 0;
  bool lateAdded = false;
  button->onClick.AddListener([&] {
    calls.push_back("second");
    // The id is captured by reference, as it is only known once the third listener has been added
    // below. That listener still runs in this press and is gone from the next.
    button->onClick.RemoveListener(third);
    // exchange gives back the old value, so only the first press adds the listener; otherwise each
    // press would add one more.
    if (!std::exchange(lateAdded, true)) button->onClick.AddListener([this] { calls.push_back("late"); });
  });
  third = button->onClick.AddListener([this] { calls.push_back("third"); });

  EXPECT_TRUE(button->Click());
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third"}));
  calls.clear();
  EXPECT_TRUE(button->Click());
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "late"}));
}

TEST_F(ButtonTest, BindingToADestroyedTargetIsSkippedWithALogLine) {
  GameObject* holder = GameObject::Create("Holder");
  auto* pending = holder->AddComponent<Button>();  // any component will do as a target
  auto* gone = holder->AddComponent<Button>();
  button->onClick.AddBinding(pending, "ResumeGame");
  button->onClick.AddBinding(gone, "QuitGame");
  button->onClick.AddListener([this] { calls.push_back("after"); });
  // The order makes two different cases: this target is freed by the frame, while the one
  // destroyed after the frame is still in memory when the button is pressed.
  Destroy(gone);
  engine.Frame();    // gone is freed; its binding now reads as none
  Destroy(pending);  // pending is still in memory until the end of the frame

  // Both bindings are passed over with a log line each, and the listener added after them still
  // runs.
  EXPECT_TRUE(button->Click());
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "after"}));
  EXPECT_EQ(log->CountContaining("Click on Resume: the target of ResumeGame no longer exists; skipped"), 1);
  EXPECT_EQ(log->CountContaining("Click on Resume: the target of QuitGame no longer exists; skipped"), 1);
}

TEST_F(ButtonTest, ListenerThatDestroysTheButtonLetsThePressFinish) {
  // The button is only marked here, so the press can go on to the last listener.
  button->onClick.AddListener([this] { Destroy(button->gameObject()); });
  button->onClick.AddListener([this] { calls.push_back("last"); });
  EXPECT_TRUE(button->Click());
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "last"}));
  // Refused at once, with no frame in between: being marked is enough.
  EXPECT_FALSE(button->Click());
}

TEST_F(ButtonTest, RemoveAllListenersKeepsTheSceneBindings) {
  GameObject* holder = GameObject::Create("Holder");
  button->onClick.AddBinding(holder->AddComponent<Button>(), "ResumeGame", {"1", "fast"});
  button->onClick.RemoveAllListeners();
  // The count takes in bindings as well as listeners, so the 1 left is the binding.
  EXPECT_EQ(button->onClick.listenerCount(), 1);
  const auto bindings = button->onClick.bindings();
  ASSERT_EQ(bindings.size(), 1u);
  EXPECT_EQ(bindings[0].operation, "ResumeGame");
  EXPECT_EQ(bindings[0].args, (std::vector<std::string>{"1", "fast"}));
  calls.clear();
  // True even with no listener left: the result tells that the press was taken, not that a
  // listener ran.
  EXPECT_TRUE(button->Click());
  EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace engine
