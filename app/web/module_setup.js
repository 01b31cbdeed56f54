// Runs first, before the game's module and its resource loader, in the page and under node.
var Module = typeof Module !== 'undefined' ? Module : {};
if (typeof process === 'object' && process.versions && process.versions.node) {
  // Under node the module's files sit beside this script, whatever the working folder; node's
  // fetch takes no file paths, so the module gets its binary from the disk.
  const path = require('path');
  Module['locateFile'] = (file) => path.join(__dirname, file);
  Module['wasmBinary'] = require('fs').readFileSync(path.join(__dirname, 'cooking-runner.wasm'));
}
