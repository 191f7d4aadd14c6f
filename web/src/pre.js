// Runs inside the program's own JavaScript, before main: the writable folder is the browser's
// IndexedDB (loaded before the game starts, stored again when the page asks), and a script the
// page fetched (?script=NAME) is put where the program's --script argument names it.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('quillaby-data-folder');
  FS.syncfs(true, function (error) {
    if (error) console.log('the data folder could not be read from IndexedDB: ' + error);
    removeRunDependency('quillaby-data-folder');
  });
  const script = Module.quillabyScript;
  if (script) {
    FS.mkdir('/scripts');
    FS.writeFile('/scripts/' + script.name, script.text);
  }
});

// Stores the data folder in IndexedDB; done(error) after.
Module.quillabyStoreData = function (done) {
  FS.syncfs(false, done);
};

// A file of the browser's file system (a Uint8Array), or null.
Module.quillabyReadFile = function (path) {
  try {
    return FS.readFile(path);
  } catch (e) {
    return null;
  }
};
