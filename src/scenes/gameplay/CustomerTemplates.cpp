/*
 * Builds the figures from one shared site at the default city pose, then gives each a box swap and
 * an Animator. The swap finds its parts by child position, not by name, so the order of a figure's
 * children must stay in step with the indices used here. The templates are returned in build
 * order, which is also the order of the clothes colours.
 */
#include "scenes/gameplay/CustomerTemplates.h"

#include <array>
#include <string>

#include "gameplay/pizzaboxoff.h"
#include "platform/engine/Animator.h"
#include "scenes/city/CustomerSite.h"
#include "scenes/city/MissionObjects.h"

namespace scenes {

namespace {

// Figure children by the hand-over's numbering (MissionObjects.h).
constexpr int kRiderPosesChild = 0;
// Counts among the children of the rider-poses child, whereas the other two indices here count
// among the figure's own children.
constexpr int kRackBoxPose = 6;
constexpr int kPizzaInHandsChild = 2;

// Indexed by template number. Raising the count without adding rows still compiles, and the extra
// templates get a colour made from empty braces.
const std::array<engine::Color, kCustomerTemplateCount> kClothes{{{0.85f, 0.25f, 0.45f},
                                                                  {0.60f, 0.30f, 0.75f},
                                                                  {0.95f, 0.60f, 0.20f},
                                                                  {0.20f, 0.35f, 0.65f},
                                                                  {0.30f, 0.50f, 0.30f},
                                                                  {0.40f, 0.40f, 0.40f}}};

// Passing a null parent through lets lookups nest: when the first level is missing, the second
// gives null instead of dereferencing it.
engine::GameObject* ChildAt(engine::GameObject* parent, int index) {
  return parent ? parent->GetChild(index) : nullptr;
}

}  // namespace

void AddPizzaBoxSwap(engine::GameObject* figure) {
  auto* swap = figure->AddComponent<pizzaboxoff>();
  swap->pizzabox = ChildAt(ChildAt(figure, kRiderPosesChild), kRackBoxPose);
  swap->receivepizzabox = ChildAt(figure, kPizzaInHandsChild);
  // The parking point is stored as a transform, so it needs a found object first; without one the
  // field keeps the value it was created with.
  if (engine::GameObject* parking = ChildAt(ChildAt(figure, kFigureVolumeChild), 0))
    swap->PakingPt = parking->transform();
}

std::vector<engine::GameObject*> BuildCustomerTemplates(engine::GameObject* holder, float laneWidth) {
  std::vector<engine::GameObject*> templates;
  const CustomerSite site = CustomerSite::AtFigure(CityPose{}, laneWidth);
  for (int k = 0; k < kCustomerTemplateCount; ++k) {
    // Numbering restarts with the men: k = 2 gives "Woman 3", k = 3 gives "Man 1" and k = 5 gives
    // "Man 3".
    const std::string name = (k < 3 ? "Woman " : "Man ") + std::to_string(k < 3 ? k + 1 : k - 2);
    engine::GameObject* figure = BuildCustomerFigure(holder, name, "Customer", site, kClothes[static_cast<size_t>(k)]);
    AddPizzaBoxSwap(figure);
    figure->AddComponent<engine::Animator>();  // the hand-over sets its "receive"
    templates.push_back(figure);
  }
  return templates;
}

}  // namespace scenes
