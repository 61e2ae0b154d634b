// The immediate-mode pass: recorded in drawing order, controls changed for
// the next pass, scrollbars kept within their range, lookups by label.
#include <gtest/gtest.h>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ImmediateGui.h"

namespace engine {
namespace {

struct Panel : Component {
  float volume = 0.5f;
  bool muted = false;
  int presses = 0;
  void OnEnable() override {
    // The lambda captures this raw, with the component as the key, so OnDisable has to take the
    // drawer out again before the component can go.
    Engine::Current().gui().AddDrawer(this, [this] {
      GUILayout::Label("volume", {}, 120);
      volume = GUILayout::HorizontalScrollbar(volume, 0.25f, 0, 2, 120);
      muted = GUILayout::Toggle(muted, "muted");
      if (GUILayout::Button("reset")) ++presses;
    });
  }
  void OnDisable() override { Engine::Current().gui().RemoveDrawer(this); }
};

TEST(ImmediateGuiTest, EachFrameRecordsThePassInDrawingOrder) {
  Engine engine;
  Panel* panel = GameObject::Create("Panel")->AddComponent<Panel>();
  engine.Frame();
  const auto& pass = engine.gui().latestPass();
  ASSERT_EQ(pass.size(), 4u);
  EXPECT_EQ(pass[0].kind, GuiControlKind::Label);
  EXPECT_EQ(pass[1].kind, GuiControlKind::HorizontalScrollbar);
  EXPECT_FLOAT_EQ(pass[1].value, 0.5f);
  EXPECT_EQ(pass[2].kind, GuiControlKind::Toggle);
  EXPECT_EQ(pass[3].kind, GuiControlKind::Button);
  // CountShowing matches part of a text: "volume" and "muted" contain a u, "reset" does not.
  EXPECT_EQ(engine.gui().CountShowing("u"), 2) << "the label and the toggle; scrollbars show no text";
  panel->SetEnabled(false);
  engine.Frame();
  EXPECT_TRUE(engine.gui().latestPass().empty()) << "a removed drawer draws nothing";
}

TEST(ImmediateGuiTest, AChangedControlReturnsItsNewValueNextPassOnly) {
  Engine engine;
  Panel* panel = GameObject::Create("Panel")->AddComponent<Panel>();
  engine.Frame();
  auto scrollbar = engine.gui().ValueControlAfter("volume");
  ASSERT_TRUE(scrollbar);
  // The label sits at index 0 of the recorded pass, so the next control that holds a value is the
  // scrollbar at 1.
  EXPECT_EQ(*scrollbar, 1u);
  struct Case {
    float asked, got;
  };
  for (Case c : {Case{1.0f, 1.0f}, Case{5.0f, 1.75f}, Case{-1.0f, 0.0f}}) {
    // Change only queues the value. The drawer's own call returns it during the next Frame, which
    // is when volume is assigned. Asking for 5 gives 2 - 0.25 = 1.75, and -1 gives 0.
    engine.gui().Change(*scrollbar, c.asked);
    engine.Frame();
    EXPECT_FLOAT_EQ(panel->volume, c.got) << c.asked << " within 0 .. 2 - thumb 0.25";
  }
  // Indices follow drawing order, 2 for the toggle and 3 for the button. Reordering the calls in
  // Panel would break them.
  engine.gui().Change(2, 1);
  engine.gui().Change(3, 1);
  engine.Frame();
  EXPECT_TRUE(panel->muted);
  EXPECT_EQ(panel->presses, 1);
  engine.Frame();
  EXPECT_EQ(panel->presses, 1) << "a press lasts one pass";
  EXPECT_FALSE(engine.gui().ValueControlAfter("no such label"));
}

TEST(ImmediateGuiTest, ControlsOutsideAPassAreIgnored) {
  Engine engine;
  // With no pass running, the scrollbar hands back the value it was given and the button reads as
  // not pressed.
  EXPECT_FLOAT_EQ(GUILayout::HorizontalScrollbar(0.3f, 0.1f, 0, 1), 0.3f);
  EXPECT_FALSE(GUILayout::Button("nowhere"));
  engine.Frame();
  EXPECT_TRUE(engine.gui().latestPass().empty());
}

}  // namespace
}  // namespace engine
