// Pages of the coin store: one page of packs is shown at a time, and the
// arrows step through them (the store's own paging handlers only log).
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

class StorePager : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> pages;
  int currentPage = 0;  // from 0

  void Awake() override;

  // Shows page `index` (kept within the pages) and hides the others.
  void ShowPage(int index);
  // The last page keeps its place on the next arrow, the first on the previous.
  void NextPage();
  void PreviousPage();
};
