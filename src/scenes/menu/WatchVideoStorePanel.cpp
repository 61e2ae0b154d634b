/*
 * Builds the screen where coins and unlocks are earned with rewarded videos. A table drives the
 * six coin cards, and a double-width card for unlocking everything fills the rest of the grid. A
 * click goes to the card's RewardController, whose completion event then calls the store or the
 * menu script. While building, the labels that show progress are stored in the WatchVideoStore,
 * and the controllers are collected in refs.offerButtons.
 */
#include "scenes/menu/WatchVideoStorePanel.h"

#include <string>

#include "frontend/CoinsText.h"
#include "frontend/MainMenuScript.h"
#include "frontend/RewardController.h"
#include "frontend/WatchVideoStore.h"
#include "gameplay/OffParent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObjects.h"
#include "scenes/ArtPalette.h"
#include "scenes/BannerFreeArea.h"
#include "scenes/gameplay/HudWidgets.h"

namespace scenes {

namespace {

using engine::GameObject;
using W = WatchVideoStore;

const engine::Color kOfferBox = palette::kPanelEdge;
const engine::Vector2 kOfferSize{255, 240};

// One row of the offer table: how many videos, how many coins the card promises, and which label
// field of the store receives the card's progress text.
struct CoinOfferCard {
  int videos;
  int reward;
  engine::Ref<engine::Text> W::*progress;
};

// `reward` is used only for the card's text here; the click passes on the video count, not the
// coins.
const CoinOfferCard kCoinOffers[] = {
    {1, 500, &W::watchVideo1},  {2, 2000, &W::watchVideo2},  {3, 3500, &W::watchVideo3},
    {4, 8000, &W::watchVideo4}, {5, 20000, &W::watchVideo5}, {10, 50000, &W::watchVideo10},
};

// Cells of a 4 x 2 grid, row by row from the top left.
UiBox OfferCell(int cell, float widthInCells = 1) {
  // A wide card is centred over the cells it covers. Cell 6 at width 2 gives column 2.5, so x =
  // (2.5 - 1.5) * 270 = 270 and a width of 2 * 255 + 15 = 525, exactly the span of cells 2 and 3
  // of the lower row.
  const float column = static_cast<float>(cell % 4) + (widthInCells - 1) * 0.5f;
  const float row = static_cast<float>(cell / 4);
  const engine::Vector2 size{kOfferSize.x * widthInCells + 15 * (widthInCells - 1), kOfferSize.y};
  // The steps are the card size plus a gap: 270 is 255 + 15 across, 260 is 240 + 20 down. Row 0
  // lies at y = 130, row 1 at -130.
  return UiBox{{0.5f, 0.5f}, {(column - 1.5f) * 270, 130 - row * 260}, size};
}

// A watch button whose reward calls `operation` of `target`.
RewardController* AddWatchButton(GameObject* card, engine::Component* target, const std::string& operation,
                                 const std::vector<std::string>& args) {
  engine::Button* button = AddPlainButton(card, "Watch", UiBox{{0.5f, 0}, {0, 55}, {240, 80}}, "WATCH");
  AddButtonIcon(button, engine::IconShape::Video);
  auto* controller = button->gameObject()->AddComponent<RewardController>();
  // The click only asks for the video. The reward hangs on adCompletedEvent instead, so that a
  // click alone does not count towards the offer.
  button->onClick.AddBinding(controller, "PlayRewardedVideo");
  controller->adCompletedEvent.AddBinding(target, operation, args);
  return controller;
}

std::string VideosText(int videos) { return "WATCH " + std::to_string(videos) + (videos == 1 ? " VIDEO" : " VIDEOS"); }

void BuildCoinOffer(GameObject* offers, int cell, const CoinOfferCard& offer, W* store, MenuRefs& refs) {
  // The video count as text serves as the object's name suffix, the goal in "0/5" and the argument
  // of WatchVideoAd, which keeps the three in step.
  const std::string code = std::to_string(offer.videos);
  GameObject* card = AddPanelBox(offers, "Offer" + code, OfferCell(cell), kOfferBox)->gameObject();
  AddLabel(card, "Title", UiBox{{0.5f, 1}, {0, -25}, {240, 50}}, VideosText(offer.videos), 28);
  AddLabel(card, "Reward", UiBox{{0.5f, 1}, {0, -75}, {240, 50}}, std::to_string(offer.reward) + " COINS", 34);
  (store->*offer.progress) = AddLabel(card, "Progress", UiBox{{0.5f, 0.5f}, {0, -5}, {240, 40}}, "0/" + code, 32);
  refs.offerButtons.push_back(AddWatchButton(card, store, "WatchVideoAd", {code}));
}

void BuildUnlockEverythingOffer(GameObject* offers, int cell, W* store, MenuRefs& refs) {
  GameObject* card = AddPanelBox(offers, "UnlockEverything", OfferCell(cell, 2), kOfferBox)->gameObject();
  // The order in unlockEverything is fixed here: the info text comes first, the caption of the
  // watch button second.
  store->unlockEverything.emplace_back(AddLabel(card, "Info", UiBox{{0.5f, 1}, {0, -60}, {500, 100}},
                                                "Watch 5 Ads to Unlock All Bikes and Missions", 36));
  RewardController* watch = AddWatchButton(card, refs.mainMenu, "UnlockAll", {});
  // Takes the caption as the button's first child. AddWatchButton adds the icon after the button
  // is made, so anything inserted ahead of the caption would break this lookup.
  store->unlockEverything.emplace_back(watch->gameObject()->GetChild(0)->GetComponent<engine::Text>());
  refs.offerButtons.push_back(watch);
}

GameObject* BuildCoinsBar(GameObject* box) {
  GameObject* bar =
      AddPanelBox(box, "CoinsBar", UiBox{{1, 1}, {-230, -80}, {360, 90}}, palette::kPanelEdge)->gameObject();
  engine::Text* coins = AddLabel(bar, "Coins", UiBox{{0.5f, 0.5f}, {32, 0}, {276, 80}}, "0", 44);
  // The "0" above is a starting text; CoinsText is set to the coin currency and sits on the same
  // object as the label.
  coins->gameObject()->AddComponent<CoinsText>()->current = CoinsText::Currency::Coins;
  return bar;
}

void BuildBackButton(GameObject* box, GameObject* panel, MenuRefs& refs) {
  engine::Button* back =
      AddButton(box, "Back", UiBox{{0.5f, 0}, {0, 80}, {300, 100}}, "BACK", refs.mainMenu, "BacktoMM");
  auto* closer = back->gameObject()->AddComponent<OffParent>();
  closer->Parent = panel;
  back->onClick.AddBinding(closer, "OffBar");
}

}  // namespace

void BuildWatchVideoStore(GameObject* canvas, MenuRefs& refs) {
  // Placed directly under the canvas, beside the panel and not inside it, so that hiding the panel
  // leaves the store component active.
  auto* store = engine::CreateUiObject("VideoRewards", canvas)->AddComponent<W>();
  GameObject* panel = AddScreen(canvas, "WatchVideoStorePanel");
  GameObject* box = AddPanelBox(panel, "Box", InBannerFreeArea({0, -60}, {1100, 800}), palette::kPanel)->gameObject();
  AddTitle(box, "Title", UiBox{{0.5f, 1}, {-200, -80}, {600, 100}}, "WATCH & EARN", 64);
  store->CoinsBar = BuildCoinsBar(box);
  GameObject* offers = AddPanel(box, "Offers", UiBox{{0.5f, 0.5f}, {0, -10}, {1080, 520}});
  int cell = 0;
  for (const CoinOfferCard& offer : kCoinOffers) BuildCoinOffer(offers, cell++, offer, store, refs);
  // After the loop `cell` is 6, so this card takes the last two cells of the second row.
  BuildUnlockEverythingOffer(offers, cell, store, refs);
  BuildBackButton(box, panel, refs);
  refs.watchVideoStorePanel = panel;
  refs.watchVideoStore = store;
  // The same bar object is shared by the store and the refs, so it has to be built before this
  // line.
  refs.coinsBar = store->CoinsBar;
}

}  // namespace scenes
