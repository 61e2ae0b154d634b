#pragma once

namespace engine {
class Registry;
}

namespace ads {

// Registers the app-open ad manager under its game name.
void BindAppOpenAdManager(engine::Registry& registry);

}  // namespace ads
