// The heap's freed memory handed back to the system. The allocator keeps
// what a scene frees for the next one, but a scene's blocks land elsewhere
// each time, and the pages between live blocks stay resident: over hours of
// levels the process grows by memory it holds and no longer uses.
#pragma once

namespace engine {

// Returns the free whole pages of every heap to the system (malloc_trim);
// nothing where the C library has no such call. Takes milliseconds: run it
// where a frame may be long anyway, after a scene load.
void ReturnFreedMemory();

}  // namespace engine
