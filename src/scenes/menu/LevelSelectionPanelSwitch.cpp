/*
 * Toggles two lists of panels, skipping references that no longer resolve.
 */
#include "scenes/menu/LevelSelectionPanelSwitch.h"

void LevelSelectionPanelSwitch::Switch() {
  for (const auto& panel : hide)
    if (panel) panel->SetActive(false);
  for (const auto& panel : show)
    if (panel) panel->SetActive(true);
}
