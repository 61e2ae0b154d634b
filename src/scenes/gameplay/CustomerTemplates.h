// The free-ride customers the spawner copies (`characters`): figures of the
// city's customer shape, each with the pizza-box swap of the hand-over.
// Templates 0 to 2 are women and the rest men, as the order texts assume.
#pragma once

#include <vector>

#include "platform/engine/GameObject.h"

namespace scenes {

inline constexpr int kCustomerTemplateCount = 6;

// Under holder (keep it inactive), each at the origin facing north.
std::vector<engine::GameObject*> BuildCustomerTemplates(engine::GameObject* holder, float laneWidth);

// Points a figure's pizzaboxoff at its own parts: the box on the bike's rack,
// the box in its hands and its parking point. A figure of another shape gets
// none of them (and the guide arrow then keeps its target).
void AddPizzaBoxSwap(engine::GameObject* figure);

}  // namespace scenes
