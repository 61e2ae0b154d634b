// The page's storage and data, before main runs: saved progress lives in
// /save on the browser's IndexedDB (read back here, written back after each
// durable write through Module.persistSave), and the game finds its baked
// clips where the page packaged them.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  ENV['CRUST_COURIER_DATA'] = '/share/crust-courier';
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('saved-progress');
  FS.syncfs(true, function (error) {
    if (error) console.error('crust-courier: saved progress could not be read back: ' + error);
    // What came back, file by file with its size, before the game touches it.
    Module['savedAtStart'] = FS.readdir('/save').filter(function (name) { return name[0] !== '.'; })
      .map(function (name) { return [name, FS.stat('/save/' + name).size]; });
    removeRunDependency('saved-progress');
  });
});

// One write-back at a time; writes meanwhile are taken by one more after it.
(function () {
  var syncing = false;
  var again = false;
  Module['persistSave'] = function () {
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) console.error('crust-courier: saved progress could not be written back: ' + error);
      if (again) {
        again = false;
        Module['persistSave']();
      }
    });
  };
})();
