#pragma once
// The page's data folder in the browser's persistent storage: web_storage.js mounts it
// (IndexedDB through IDBFS) and reads it back before the game starts; from this call on, each
// change that the preferences make to the folder's files is written back to the storage.

namespace engine {

void KeepDataInBrowserStorage();

}  // namespace engine
