// Registers what the renderer draws with the reflection registry.
#pragma once

namespace engine {

// Binds MeshRenderer and PrimitiveShape. Safe to call more than once.
void BindRenderTypes();

}  // namespace engine
