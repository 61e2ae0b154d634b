/*
 * Builds the coin store screen in one pass: the box and title, the packs under a pager, the
 * arrows, then the footer. The StoreHandler sits on the screen itself and receives the purchases,
 * while the menu script plays the click sound and handles navigation. Buttons get one binding when
 * they are made and further ones through onClick. The pager has to exist before the arrows, which
 * bind to it.
 */
#include "scenes/menu/StorePanel.h"

#include <string>

#include "frontend/MainMenuScript.h"
#include "frontend/StoreHandler.h"
#include "gameplay/OffParent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Image.h"
#include "scenes/ArtPalette.h"
#include "scenes/BannerFreeArea.h"
#include "scenes/gameplay/HudWidgets.h"
#include "scenes/menu/MainPanel.h"
#include "scenes/menu/StorePager.h"

namespace scenes {

namespace {

using engine::GameObject;

constexpr int kPacks = 6;
constexpr int kPacksPerPage = 3;

// Pack `slot` (0..2) of a page, left to right.
UiBox PackSlot(int slot) {
  // Centres the middle slot: slots 0, 1 and 2 give x = -300, 0 and 300. With a width of 260 that
  // leaves 40 between packs.
  const float x = (static_cast<float>(slot) - 1.0f) * 300;
  return UiBox{{0.5f, 0.5f}, {x, 0}, {260, 300}};
}

// The result of PackCoins is dereferenced, so `pack` must be a number it has an amount for; packs
// count from 1, not 0.
std::string PackCaption(int pack) { return std::to_string(*StoreHandler::PackCoins(pack)) + " COINS"; }

StorePager* BuildPacks(GameObject* box, StoreHandler* store, MenuRefs& refs) {
  GameObject* packs = AddPanel(box, "Packs", UiBox{{0.5f, 0.5f}, {0, 20}, {900, 420}});
  auto* pager = packs->AddComponent<StorePager>();
  // Runs for page 0 and 1, since 2 * 3 is no longer below 6. Each page fills all its slots, so
  // kPacks has to stay a multiple of kPacksPerPage.
  for (int page = 0; page * kPacksPerPage < kPacks; ++page) {
    GameObject* holder = AddPanel(packs, "Page" + std::to_string(page + 1), Stretch());
    for (int slot = 0; slot < kPacksPerPage; ++slot) {
      // Numbers run on across pages: page 1, slot 2 gives 1 * 3 + 2 + 1 = 6. The same number names
      // the button, picks the caption and is the argument of InAppItem.
      const int pack = page * kPacksPerPage + slot + 1;
      engine::Button* button = AddButton(holder, "Pack" + std::to_string(pack), PackSlot(slot), PackCaption(pack),
                                         refs.mainMenu, "ButtonClickSound");
      AddButtonIcon(button, engine::IconShape::Coin, true)->color = palette::kCoin;
      button->onClick.AddBinding(store, "InAppItem", {std::to_string(pack)});
    }
    pager->pages.emplace_back(holder);
  }
  return pager;
}

// Each arrow has three bindings: the click sound, the store's own handler and the pager. The
// pager's binding is the one that changes the visible page.
void BuildArrows(GameObject* box, StoreHandler* store, StorePager* pager, MenuRefs& refs) {
  const engine::Vector2 size{100, 200};
  engine::Button* left =
      AddButton(box, "MoveLeft", UiBox{{0, 0.5f}, {60, 20}, size}, "<", refs.mainMenu, "ButtonClickSound");
  left->onClick.AddBinding(store, "MoveLeft");
  left->onClick.AddBinding(pager, "PreviousPage");
  engine::Button* right =
      AddButton(box, "MoveRight", UiBox{{1, 0.5f}, {-60, 20}, size}, ">", refs.mainMenu, "ButtonClickSound");
  right->onClick.AddBinding(store, "MoveRight");
  right->onClick.AddBinding(pager, "NextPage");
}

// Footer slot `index` (0..3) from the left: four fit the box, which fits the
// banner-free area.
UiBox FooterSlot(int index, float width) {
  // Subtracting 1.5 centres four slots: x = -402, -134, 134 and 402. A width of 256 leaves 12
  // between buttons, and the outer edges at 530 stay within the box's half width of 550.
  return UiBox{{0.5f, 0}, {(static_cast<float>(index) - 1.5f) * 268, 100}, {width, 110}};
}

void BuildFooter(GameObject* box, GameObject* panel, StoreHandler* store, MenuRefs& refs) {
  engine::Button* unlockAll =
      AddButton(box, "UnlockAll", FooterSlot(0, 256), "UNLOCK ALL", refs.mainMenu, "ButtonClickSound");
  unlockAll->onClick.AddBinding(store, "BuyUnlockAll");
  engine::Button* removeAds =
      AddButton(box, "RemoveAds", FooterSlot(1, 256), "REMOVE ADS", refs.mainMenu, "ButtonClickSound");
  removeAds->onClick.AddBinding(store, "BuyRemoveAds");
  AddButton(box, "FreeCoins", FooterSlot(2, 256), "FREE COINS", refs.mainMenu, "WatchVideoStorepanel");
  engine::Button* back = AddButton(box, "Back", FooterSlot(3, 256), "BACK", refs.mainMenu, "BacktoMM");
  // The closer sits on the button but its Parent is the whole screen, so that Back acts on the
  // store and not on the button's own box.
  auto* closer = back->gameObject()->AddComponent<OffParent>();
  closer->Parent = panel;
  back->onClick.AddBinding(closer, "OffBar");
}

}  // namespace

void BuildCoinStore(GameObject* canvas, MenuRefs& refs) {
  GameObject* panel = AddScreen(canvas, "StorePanel");
  auto* store = panel->AddComponent<StoreHandler>();
  GameObject* box = AddPanelBox(panel, "Box", InBannerFreeArea({0, -60}, {1100, 800}), palette::kPanel)->gameObject();
  AddTitle(box, "Title", UiBox{{0.5f, 1}, {-120, -80}, {700, 110}}, "COIN STORE", 64);
  // The balance the packs add to, beside the title.
  refs.coins3 =
      AddBalanceDisplay(box, "StoreCoins", UiBox{{1, 1}, {-224, -80}, {360, 80}}, "COINS", engine::IconShape::Coin);
  StorePager* pager = BuildPacks(box, store, refs);
  BuildArrows(box, store, pager, refs);
  BuildFooter(box, panel, store, refs);
  refs.storePanel = panel;
  refs.store = store;
}

}  // namespace scenes
