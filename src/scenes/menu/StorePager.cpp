/*
 * Switches pages by clamping the requested index and then setting each page that still exists
 * active or inactive to match.
 */
#include "scenes/menu/StorePager.h"

#include <algorithm>

void StorePager::Awake() { ShowPage(currentPage); }

void StorePager::ShowPage(int index) {
  // With no pages the upper bound would be -1, below the lower bound 0, which std::clamp does not
  // allow.
  if (pages.empty()) return;
  currentPage = std::clamp(index, 0, static_cast<int>(pages.size()) - 1);
  for (size_t i = 0; i < pages.size(); ++i)
    if (engine::GameObject* page = pages[i].get()) page->SetActive(static_cast<int>(i) == currentPage);
}

void StorePager::NextPage() { ShowPage(currentPage + 1); }

void StorePager::PreviousPage() { ShowPage(currentPage - 1); }
