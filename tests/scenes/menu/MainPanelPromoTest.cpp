// The main screen's promotion strip as the menu builds it: one slot per
// record in record order, each inside the area the banners leave free, and
// a pressable banner once its picture arrived.
#include <gtest/gtest.h>

#include <string>

#include "app/GameApp.h"
#include "app/QuietAppOptions.h"
#include "app/TempDirectory.h"
#include "platform/engine/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiObjects.h"
#include "platform/web/WebService.h"
#include "promo/LoadCp.h"
#include "scenes/BannerFreeArea.h"
#include "scenes/menu/MainPanelPromo.h"
#include "support/TestImages.h"

namespace {

// Feeds the promotion strip from simulated web responses and checks the slots that the booted menu
// builds from them. BootWithSlots() registers a picture and a link for each record, loads the
// records as settings text and only then boots, because the menu needs both in place. Run() counts
// frames here, not seconds. Slot numbers in paths start at one, and Slot() gives null where the
// strip has no such slot, which is how the tests check its length.
class MainPanelPromoTest : public ::testing::Test {
 protected:
  void BootWithSlots(int count) {
    std::string slots = "promo.slots = [";
    for (int slot = 1; slot <= count; ++slot) {
      const std::string id = std::to_string(slot);
      engine::WebService::SetSimulatedResponse("http://promo.test/" + id + ".png", 200, testimages::Png(8, 4));
      engine::WebService::SetSimulatedResponse("http://promo.test/" + id + ".txt", 200, "https://store.test/" + id);
      // Builds the list piece by piece, with a comma before every record but the first; the
      // closing bracket is added when the text is loaded.
      slots += std::string(slot > 1 ? ", " : "") + "{name = \"" + id + "\", text_url = \"http://promo.test/" + id +
               ".txt\", image_url = \"http://promo.test/" + id + ".png\"}";
    }
    engine::Settings::Instance().LoadText(slots + "]", "test");
    game.Boot("_MainMenu");
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) game.engine().Frame();
  }
  static engine::GameObject* Slot(int n) {
    return engine::FindByPath("/Canvas/MainPanel/PromoStrip/PromoSlot" + std::to_string(n));
  }

  app::TempDirectory dir{"crust-menu-promo"};
  app::GameApp game{app::QuietAppOptions(dir.path())};
};

TEST_F(MainPanelPromoTest, EachRecordGetsASlotInOrderThatFillsAndOpensItsLink) {
  BootWithSlots(3);
  // Frames for the pictures and links to arrive; the image is expected to be enabled and the
  // button pressable only after that.
  Run(40);
  const engine::Rect free = scenes::BannerFreeArea();
  for (int n = 1; n <= 3; ++n) {
    engine::GameObject* slot = Slot(n);
    ASSERT_NE(slot, nullptr) << n;
    // Records count from zero, so PromoSlot1 shows record 0.
    EXPECT_EQ(slot->GetComponent<LoadCp>()->CpID, n - 1);
    EXPECT_TRUE(slot->GetComponent<engine::RawImage>()->enabled()) << n;
    ASSERT_TRUE(slot->GetComponent<engine::Button>()->Click()) << n;
    // The address differs from slot to slot, so one left over from the previous press would fail.
    EXPECT_EQ(game.engine().app().lastOpenedUrl, "https://store.test/" + std::to_string(n));
    const engine::Rect rect = engine::CanvasRectOf(slot);
    // Edges may touch the border of the free area but not cross it.
    EXPECT_TRUE(rect.xMin() >= free.xMin() && rect.xMax() <= free.xMax() && rect.yMin() >= free.yMin() &&
                rect.yMax() <= free.yMax())
        << "slot " << n << " leaves the banner-free area: " << rect.xMin() << ".." << rect.xMax() << " x "
        << rect.yMin() << ".." << rect.yMax() << " in " << free.xMin() << ".." << free.xMax() << " x " << free.yMin()
        << ".." << free.yMax();
  }
  EXPECT_EQ(Slot(4), nullptr);
}

TEST_F(MainPanelPromoTest, RecordsPastTheStripAreNotShown) {
  // One record more than the strip holds: the last slot must exist and the extra record must get
  // none.
  BootWithSlots(scenes::kPromoStripSlots + 1);
  EXPECT_NE(Slot(scenes::kPromoStripSlots), nullptr);
  EXPECT_EQ(Slot(scenes::kPromoStripSlots + 1), nullptr);
}

}  // namespace
