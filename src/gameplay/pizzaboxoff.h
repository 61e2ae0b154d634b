// On a customer: swaps the pizza box from the rider's rack to the customer's
// hands during the hand-over, and names the parking point the guide arrow
// leads to.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

class pizzaboxoff : public engine::Component {
 public:
  engine::Ref<engine::GameObject> pizzabox;         // carried by the rider
  engine::Ref<engine::GameObject> receivepizzabox;  // held by the customer
  engine::Ref<engine::Transform> PakingPt;

  void PizzaBoyBoxOff();
  void CustomerBoxOn();
};
