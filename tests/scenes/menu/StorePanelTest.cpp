// The coin store as the menu builds it: six pack buttons on two pages, the
// arrows that turn them, and the back button.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frontend/StoreHandler.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiObjects.h"
#include "scenes/ClassWideState.h"
#include "scenes/SceneCatalog.h"
#include "scenes/menu/MenuRefs.h"
#include "scenes/menu/StorePanel.h"

namespace menu_test {
namespace {

class StorePanelTest : public ::testing::Test {
 public:
  StorePanelTest() {
    scenes::ResetClassWideState();
    scenes::BindGameTypes();
    engine::PlayerPrefs::Use(&prefs);
    engine::PlayerPrefs::SetInt("Total_Coins", 900);
    engine::Logger::Instance().AddSink(lines);
    refs.canvas = engine::CreateUiObject("Canvas");
    scenes::BuildCoinStore(refs.canvas, refs);
  }
  ~StorePanelTest() override {
    engine::Logger::Instance().RemoveSink(lines);
    engine::PlayerPrefs::Use(nullptr);
  }

  static engine::GameObject* At(const std::string& path) {
    engine::GameObject* object = engine::FindByPath("/Canvas/StorePanel/Box/" + path);
    EXPECT_NE(object, nullptr) << path;
    return object;
  }
  static bool Click(const std::string& path) { return At(path)->GetComponent<engine::Button>()->Click(); }
  static bool Shown(const std::string& path) { return At(path)->activeInHierarchy(); }
  void Open() { refs.storePanel->SetActive(true); }

  engine::Engine eng;
  engine::MemoryPrefStore prefs;
  std::shared_ptr<engine::CaptureSink> lines = std::make_shared<engine::CaptureSink>();
  scenes::MenuRefs refs;
};

TEST_F(StorePanelTest, TheStoreIsBuiltHiddenWithItsHandler) {
  ASSERT_TRUE(refs.storePanel);
  EXPECT_FALSE(refs.storePanel->activeSelf());
  EXPECT_EQ(refs.store, refs.storePanel->GetComponent<StoreHandler>());
  EXPECT_EQ(refs.storePanel->name(), "StorePanel");
}

TEST_F(StorePanelTest, TheArrowsTurnThePagesWithinTheTwoPages) {
  Open();
  EXPECT_TRUE(Shown("Packs/Page1"));
  EXPECT_FALSE(Shown("Packs/Page2"));
  const struct {
    const char* arrow;
    bool firstPageShown;
  } presses[] = {{"MoveRight", false}, {"MoveRight", false}, {"MoveLeft", true}, {"MoveLeft", true}};
  for (const auto& press : presses) {
    ASSERT_TRUE(Click(press.arrow));
    EXPECT_EQ(Shown("Packs/Page1"), press.firstPageShown) << press.arrow;
    EXPECT_NE(Shown("Packs/Page2"), press.firstPageShown) << press.arrow;
  }
  EXPECT_EQ(lines->CountExactly("Move Right"), 2);
  EXPECT_EQ(lines->CountExactly("Move Left"), 2);
}

TEST_F(StorePanelTest, EveryPackCanBePressedOnItsPageAndCreditsNothing) {
  Open();
  const char* packLines[] = {"500 Coins", "2000 Coins", "3500 Coins", "5000 Coins", "7000 Coins", "20000 Coins"};
  for (int pack = 1; pack <= 6; ++pack) {
    const bool onFirstPage = pack <= 3;
    const std::string path = std::string("Packs/Page") + (onFirstPage ? "1" : "2") + "/Pack" + std::to_string(pack);
    EXPECT_EQ(Click(path), onFirstPage) << "a pack on the hidden page cannot be pressed";
  }
  Click("MoveRight");
  for (int pack = 4; pack <= 6; ++pack) EXPECT_TRUE(Click("Packs/Page2/Pack" + std::to_string(pack)));
  for (const char* line : packLines) EXPECT_EQ(lines->CountExactly(line), 1) << line;
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Total_Coins"), 900);
}

TEST_F(StorePanelTest, BackClosesTheStore) {
  Open();
  ASSERT_TRUE(Click("Back"));
  EXPECT_FALSE(refs.storePanel->activeSelf());
}

}  // namespace
}  // namespace menu_test
