// Where an ad slot's request stands. NoInventory has no effect of its own: a
// slot in NoInventory takes the next request like one in NotLoaded.
#pragma once

enum class AdsLoadingStatus { NotLoaded = 0, Loading = 1, Loaded = 2, NoInventory = 3 };
