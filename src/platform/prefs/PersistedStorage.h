// Saved progress on storage where a write alone is not yet durable: in the
// browser the files live in memory and the browser's IndexedDB holds them
// only once written back, so every durable write asks for that. Natively
// the file system is the storage and there is nothing more to do.
#pragma once

namespace engine::PersistedStorage {

// Called after each write that must survive a crash (or a closed tab).
void WrittenDurably();

}  // namespace engine::PersistedStorage
