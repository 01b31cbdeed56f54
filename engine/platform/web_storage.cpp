/*
 * Registers a hook with the preferences that calls the page's writeBrowserStorage function after
 * file changes.
 */
#include "engine/platform/web_storage.h"

#include "engine/core/prefs.h"

#include <emscripten/emscripten.h>

namespace engine {

namespace {

void WriteBrowserStorage() {
    EM_ASM({ writeBrowserStorage(); });
}

}  // namespace

void KeepDataInBrowserStorage() { Prefs::SetFilesChangedHook(WriteBrowserStorage); }

}  // namespace engine
