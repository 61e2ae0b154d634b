// The reflection registry: every component registers its operations and
// fields under their game names, so that scenes bind buttons to operations by
// name, the scenario runner calls and inspects them, and the dev overlay
// shows them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

// Calls a registered operation of target by name, converting the text
// arguments to its parameter types; false (logged) when it cannot.
bool CallOperation(Component* target, std::string_view operation, const std::vector<std::string>& args);

}  // namespace engine
