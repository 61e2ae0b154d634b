#pragma once

namespace scenes {

// Registers the coin store, the watch-video store and the store's pager
// under their game names.
void BindStoreTypes();

}  // namespace scenes
