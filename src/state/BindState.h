// Reflection bindings of the saved-state classes.
#pragma once

namespace state {
void BindStateTypes();
}
