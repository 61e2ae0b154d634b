// The back key's rule on a small canvas: the top-most shown closer, else the
// opener, and only buttons of its own UI.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frontend/BackKey.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiObjects.h"

namespace {

using engine::GameObject;

class BackKeyTest : public ::testing::Test {
 public:
  // Canvas: Quit, then Panel/Back, then Dialog/No drawn over both; another
  // canvas (no back key of its own) holds a Back of its own.
  BackKeyTest() {
    canvas = engine::CreateUiObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    Add("Quit", canvas);
    panel = engine::CreateUiObject("Panel", canvas);
    Add("Back", panel);
    dialog = engine::CreateUiObject("Dialog", canvas);
    Add("No", dialog);
    GameObject* other = engine::CreateUiObject("Other");
    other->AddComponent<engine::Canvas>()->sortingOrder = 5;
    Add("Back", other);
    key = BackKey::AddTo(canvas, {"Back", "No"}, "Quit");
  }

  void Add(const std::string& name, GameObject* parent) {
    auto* button = engine::CreateUiObject(name, parent)->AddComponent<engine::Button>();
    const std::string where = parent->name() + "/" + name;
    button->onClick.AddListener([this, where] { pressed += where + " "; });
  }

  // Presses the key in a frame of its own; what it pressed.
  std::string Escape() {
    pressed.clear();
    engine::Input::PostKeyPress(engine::KeyCode::Escape);
    eng.Frame();
    eng.Frame();  // the key comes up
    return pressed;
  }

  engine::Engine eng;
  GameObject* canvas;
  GameObject* panel;
  GameObject* dialog;
  BackKey* key = nullptr;
  std::string pressed;
};

TEST_F(BackKeyTest, TheTopMostCloserWinsElseTheOpenerElseNothing) {
  const struct {
    const char* what;
    std::function<void(BackKeyTest&)> arrange;
    const char* pressed;
  } cases[] = {
      {"the dialog over the panel", [](BackKeyTest&) {}, "Dialog/No "},
      {"the panel alone", [](BackKeyTest& t) { t.dialog->SetActive(false); }, "Panel/Back "},
      {"an unpressable closer is not on screen",
       [](BackKeyTest& t) { t.dialog->GetChild(0)->GetComponent<engine::Button>()->interactable = false; },
       "Panel/Back "},
      {"no closer shown: the opener",
       [](BackKeyTest& t) {
         t.dialog->SetActive(false);
         t.panel->SetActive(false);
       },
       "Canvas/Quit "},
      {"nothing of its own on screen",
       [](BackKeyTest& t) { t.canvas->GetComponent<engine::Canvas>()->SetEnabled(false); }, ""},
      {"a disabled back key", [](BackKeyTest& t) { t.key->SetEnabled(false); }, ""},
  };
  for (const auto& c : cases) {
    for (GameObject* object : {panel, dialog}) object->SetActive(true);
    dialog->GetChild(0)->GetComponent<engine::Button>()->interactable = true;
    canvas->GetComponent<engine::Canvas>()->SetEnabled(true);
    key->SetEnabled(true);
    c.arrange(*this);
    EXPECT_EQ(Escape(), c.pressed) << c.what;
  }
}

TEST_F(BackKeyTest, TheControllersBackAndStartButtonsAreTheKeyToo) {
  for (auto button : {engine::GamepadButton::Back, engine::GamepadButton::Start}) {
    pressed.clear();
    engine::Input::PostGamepadButton(button, true);
    eng.Frame();
    eng.Frame();  // held: pressed once
    engine::Input::PostGamepadButton(button, false);
    eng.Frame();
    EXPECT_EQ(pressed, "Dialog/No ") << static_cast<int>(button);
  }
}

}  // namespace
