/*
 * Two independent halves of the hand-over; an unset box is skipped.
 */
#include "gameplay/pizzaboxoff.h"

void pizzaboxoff::PizzaBoyBoxOff() {
  if (pizzabox) pizzabox->SetActive(false);
}

void pizzaboxoff::CustomerBoxOn() {
  if (receivepizzabox) receivepizzabox->SetActive(true);
}
