/*
 * Adds the cross-promotion slots and the rating objects to the main panel. The strip gets one slot
 * per record held by the promotion manager, up to a fixed limit, and a loader on the slot is given
 * its index and image and receives the taps. The rating part is a feed object, a hidden panel
 * offering coins for a rating, and a checker that holds a reference to that panel.
 */
#include "scenes/menu/MainPanelPromo.h"

#include <algorithm>
#include <string>

#include "frontend/Rating.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "promo/LoadCp.h"
#include "promo/cpManager.h"
#include "scenes/ArtPalette.h"
#include "scenes/BannerFreeArea.h"
#include "scenes/gameplay/HudWidgets.h"

namespace scenes {

namespace {

// Beside the PLAY and FREE COINS buttons, left then right, top row first:
// the gaps the main buttons leave inside the banner-free area.
constexpr engine::Vector2 kSlotCentres[kPromoStripSlots] = {{-415, 95}, {415, 95}, {-415, -280}, {415, -280}};
// At this width a left slot centred on -415 ends at -290, 30 units short of the PLAY button's edge
// at -260.
const engine::Vector2 kSlotSize{250, 100};

void AddSlot(engine::GameObject* strip, int index) {
  const UiBox box = InBannerFreeArea(kSlotCentres[index], kSlotSize);
  engine::GameObject* slot = AddPanel(strip, "PromoSlot" + std::to_string(index + 1), box);
  auto* image = slot->AddComponent<engine::RawImage>();
  image->color = engine::Color{1, 1, 1, 1};
  // The slot starts blank and cannot be tapped, though its object stays active; only the tag below
  // is deactivated as an object.
  image->SetEnabled(false);
  auto* button = slot->AddComponent<engine::Button>();
  button->interactable = false;
  // The overlay shown with the banner: a small tag in its corner.
  engine::Image* tag = AddImage(slot, "Tag", UiBox{{1, 0}, {-32, 18}, {60, 32}}, palette::kButton);
  AddLabel(tag->gameObject(), "Caption", UiBox{{0.5f, 0.5f}, {0, 0}, {60, 32}}, "GET", 22);
  tag->gameObject()->SetActive(false);
  auto* loader = slot->AddComponent<LoadCp>();
  // Counts from zero while object names count from one: PromoSlot1 has CpID 0.
  loader->CpID = index;
  loader->YourRawImage = image;
  button->onClick.AddBinding(loader, "OpenLink");
}

void AddPromoStrip(engine::GameObject* panel) {
  engine::GameObject* strip = AddPanel(panel, "PromoStrip", Stretch());
  // With no manager the count is 0 and the strip stays empty. The count is taken once, while the
  // menu is being built, so records added later get no slot in it.
  const cpManager* manager = cpManager::instance.get();
  const int records = manager ? static_cast<int>(manager->_links.size()) : 0;
  if (records > kPromoStripSlots)
    engine::Debug::LogWarning("promotion: " + std::to_string(records) + " slot records; the menu shows the first " +
                              std::to_string(kPromoStripSlots));
  // The cap also keeps the index inside kSlotCentres: 6 records give slots 0 to 3 and a warning, 2
  // records give slots 0 and 1.
  for (int index = 0; index < std::min(records, kPromoStripSlots); ++index) AddSlot(strip, index);
}

engine::GameObject* AddIncentivePanel(engine::GameObject* panel) {
  // A dim cover over the whole canvas whose button takes every stray tap.
  engine::Image* cover = AddImage(panel, "IncentiveRating", Stretch(), engine::Color{0, 0, 0, 0.55f});
  cover->gameObject()->AddComponent<engine::Button>();
  engine::GameObject* card =
      AddImage(cover->gameObject(), "Card", InBannerFreeArea({0, 0}, {900, 500}), palette::kPanel)->gameObject();
  const auto centred = [](float x, float y, engine::Vector2 size) { return UiBox{{0.5f, 0.5f}, {x, y}, size}; };
  AddLabel(card, "Title", centred(0, 160, {820, 90}), "Enjoying the ride?", 60);
  AddLabel(card, "Offer", centred(0, 40, {820, 120}), "Rate us and get 1000 coins", 42);
  engine::Button* rate = AddPlainButton(card, "Rate", centred(-160, -150, {280, 100}), "RATE");
  rate->onClick.AddBinding(rate->gameObject()->AddComponent<IncentiveRate>(), "Clicked");
  engine::Button* close = AddPlainButton(card, "Close", centred(160, -150, {280, 100}), "LATER");
  // Hides the cover and the card with it but destroys nothing, so the panel can be shown again.
  close->onClick.AddListener([cover = engine::Ref<engine::GameObject>(cover->gameObject())] {
    if (cover) cover->SetActive(false);
  });
  cover->gameObject()->SetActive(false);
  return cover->gameObject();
}

}  // namespace

void AddPromotionAndRating(engine::GameObject* mainPanel) {
  AddPromoStrip(mainPanel);
  AddPanel(mainPanel, "Rating", Stretch())->AddComponent<Rating>();
  engine::GameObject* incentive = AddIncentivePanel(mainPanel);
  // The checker sits on an object of its own, which stays active while the panel it refers to is
  // hidden. The panel is built first so that it can be handed over here.
  AddPanel(mainPanel, "RatingCheck", Stretch())->AddComponent<CheckRating>()->incentiveRating = incentive;
}

}  // namespace scenes
