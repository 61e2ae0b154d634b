/*
 * Hides the backdrop object while this component is enabled and shows it again once disabled; an
 * unset backdrop is skipped.
 */
#include "scenes/menu/GarageBackdrop.h"

void GarageBackdrop::OnEnable() { Show(false); }
void GarageBackdrop::OnDisable() { Show(true); }

void GarageBackdrop::Show(bool shown) {
  if (backdrop) backdrop->SetActive(shown);
}
