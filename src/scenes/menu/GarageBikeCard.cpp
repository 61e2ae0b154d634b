/*
 * Builds the garage's bike card and keeps it in step with the selected bike. One table of figures
 * drives everything: it supplies the row captions at build time and the numbers and bar lengths
 * whenever a bike is shown. The card polls the garage's carCounter each LateUpdate and refills
 * itself only when the number differs from the one it last showed, so the garage script never has
 * to call it.
 */
#include "scenes/menu/GarageBikeCard.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "frontend/CarSelectionScript.h"
#include "platform/kits/BikeModel.h"
#include "scenes/ArtPalette.h"
#include "scenes/gameplay/HudWidgets.h"

namespace scenes {

namespace {

using engine::BikeModel;

// One row of the card. `value` gives the raw number that sets the bar's length, while `text` gives
// the same figure formatted with its unit.
struct Figure {
  const char* label;
  float (*value)(const BikeModel&);
  std::string (*text)(const BikeModel&);
};

std::string Rounded(float value) { return std::to_string(std::lround(value)); }
// Rounds to whole tenths first, so a carry reaches the integer part: 4.96 becomes 50 tenths and
// prints as "5.0".
std::string OneDecimal(float value) {
  const long tenths = std::lround(value * 10);
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// The index here is also the index into the card's `values` and `bars`, so the order sets the
// rows. Top speed is converted from m/s for its text only, 50 giving "180 km/h"; the bar can use
// the raw value because a ratio needs no unit. The escapes are the UTF-8 bytes of the squared and
// degree signs.
const Figure kBikeFigures[GarageBikeCard::kFigures] = {
    {"TOP SPEED", [](const BikeModel& b) { return b.topSpeed; },
     [](const BikeModel& b) { return Rounded(b.topSpeed * 3.6f) + " km/h"; }},
    {"ACCELERATION", [](const BikeModel& b) { return b.acceleration; },
     [](const BikeModel& b) { return OneDecimal(b.acceleration) + " m/s\xC2\xB2"; }},
    {"HANDLING", [](const BikeModel& b) { return b.handling; },
     [](const BikeModel& b) { return Rounded(b.handling) + "\xC2\xB0/s"; }},
};

// The highest value of this one figure over all bikes, so each bar has its own full mark and
// different bikes may fill different bars.
float Best(const Figure& figure) {
  float best = 0;
  for (const BikeModel& bike : BikeModel::All()) best = std::max(best, figure.value(bike));
  return best;
}

}  // namespace

void GarageBikeCard::LateUpdate() {
  if (garage && garage->carCounter != shown_) Show(garage->carCounter);
}

void GarageBikeCard::Show(int number) {
  // Recorded before anything is drawn, so LateUpdate does not repeat the work for the same number.
  shown_ = number;
  const BikeModel& bike = BikeModel::Number(number);
  if (name) name->text = bike.name;
  for (int i = 0; i < kFigures; ++i) {
    if (values[i]) values[i]->text = kBikeFigures[i].text(bike);
    // A bike with three quarters of the best value gets a bar filled to 0.75, and the best bike
    // gets a full one.
    if (bars[i]) bars[i]->SetFillAmount(kBikeFigures[i].value(bike) / Best(kBikeFigures[i]));
  }
}

GarageBikeCard* BuildGarageBikeCard(engine::GameObject* parent, engine::Vector2 centre, CarSelectionScript* garage) {
  engine::GameObject* box =
      AddPanelBox(parent, "BikeCard", UiBox{{0, 0}, centre, {400, 406}}, palette::kPanel)->gameObject();
  auto* card = box->AddComponent<GarageBikeCard>();
  card->garage = garage;
  card->name = AddTitle(box, "Name", UiBox{{0.5f, 1}, {0, -44}, {352, 64}}, "", 48);
  card->name->color = palette::kCoin;
  for (int i = 0; i < GarageBikeCard::kFigures; ++i) {
    // Rows step down by 72 from the card's top edge: the texts sit at -108, -180 and -252, each
    // with its track 30 lower.
    const float y = -108 - 72.0f * static_cast<float>(i);
    engine::Text* label = AddLabel(box, std::string("Label") + std::to_string(i + 1),
                                   UiBox{{0.5f, 1}, {0, y}, {352, 32}}, kBikeFigures[i].label, 22);
    label->alignment = engine::TextAnchor::MiddleLeft;
    label->color = palette::kSkyHorizon;
    card->values[i] =
        AddLabel(box, std::string("Value") + std::to_string(i + 1), UiBox{{0.5f, 1}, {0, y}, {352, 32}}, "", 28);
    card->values[i]->alignment = engine::TextAnchor::MiddleRight;
    engine::Image* track = AddImage(box, std::string("Track") + std::to_string(i + 1),
                                    UiBox{{0.5f, 1}, {0, y - 30}, {352, 16}}, palette::kPanelEdge);
    track->cornerRadius = 8;
    // Anchored to the track's left edge; the offset of 176 is half the width of 352, so the fill
    // covers the track exactly.
    engine::Image* bar = AddImage(track->gameObject(), "Fill", UiBox{{0, 0.5f}, {176, 0}, {352, 16}}, palette::kButton);
    bar->type = engine::Image::Type::Filled;
    bar->fillMethod = engine::Image::FillMethod::Horizontal;
    bar->cornerRadius = 8;
    card->bars[i] = bar;
  }
  // Fills the empty texts at once instead of waiting for the first LateUpdate; without a garage
  // the card shows bike 1.
  card->Show(garage ? garage->carCounter : 1);
  return card;
}

}  // namespace scenes
