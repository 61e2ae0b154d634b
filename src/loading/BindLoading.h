// Reflection bindings of the scene loader and the loading-screen components.
#pragma once

namespace loading {

// Safe to call more than once.
void BindLoadingTypes();

}  // namespace loading
