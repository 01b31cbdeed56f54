// The page's data folder (the game's --data-dir) in the browser's persistent storage: IndexedDB
// through IDBFS. Read back before the game starts (the module waits for it), written back by
// writeBrowserStorage() after each change the game makes to the folder's files (see
// web_storage.cpp). A folder whose stored copy could not be read is never written back, so a
// passing fault of the storage cannot replace the saved progress with a fresh start.
// Runs inside the module (--pre-js), where FS and IDBFS live. Under node there is no IndexedDB:
// the folder stays in memory.

var browserStorage = { folder: '', writing: false, again: false };

// One write at a time: a change that comes while one is on its way is written after it.
function writeBrowserStorage() {
  if (!browserStorage.folder) return;
  if (browserStorage.writing) {
    browserStorage.again = true;
    return;
  }
  browserStorage.writing = true;
  FS.syncfs(false, (error) => {
    browserStorage.writing = false;
    if (error) err(`cooking-runner: the progress could not be written to the browser's storage: ${error}`);
    if (browserStorage.again) {
      browserStorage.again = false;
      writeBrowserStorage();
    }
  });
}

function readBrowserStorage() {
  const option = (Module['arguments'] || []).find((argument) => argument.startsWith('--data-dir='));
  if (!option) return;
  const folder = option.slice('--data-dir='.length);
  FS.mkdirTree(folder);
  FS.mount(IDBFS, {}, folder);
  addRunDependency('browser-storage');
  FS.syncfs(true, (error) => {
    if (error)
      err(`cooking-runner: the saved progress could not be read from the browser's storage (${error}); ` +
          'what is played now is kept only until the page closes');
    else
      browserStorage.folder = folder;
    removeRunDependency('browser-storage');
  });
}

if (typeof indexedDB !== 'undefined') Module['preRun'] = [].concat(Module['preRun'] || [], readBrowserStorage);
