/*
 * Switches off the object set as Parent, or does nothing without one.
 */
#include "gameplay/OffParent.h"

void OffParent::OffBar() {
  if (Parent) Parent->SetActive(false);
}
