// Runs in the page before the game starts: the progress lives in the browser's storage
// (IndexedDB), mounted at /data; one tab at a time owns it.
var Module = typeof Module !== 'undefined' ? Module : {};
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.TILENEST_ASSETS = '/assets';
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('tilenest-storage');
  var loaded = function () {
    FS.syncfs(true, function (err) {
      if (err) console.error('tilenest: cannot read the saved progress: ' + err);
      removeRunDependency('tilenest-storage');
    });
  };
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist();
  // The first tab holds the lock for as long as it lives; a second one reads only.
  if (navigator.locks && navigator.locks.request) {
    navigator.locks.request('tilenest-progress', { ifAvailable: true }, function (lock) {
      Module.tnOwner = !!lock;
      loaded();
      if (lock) return new Promise(function () {});
    });
  } else {
    Module.tnOwner = true;
    loaded();
  }
});

// Copies /data to IndexedDB. Writes in one frame ask once; a request during a copy
// runs one more copy right after it, so the last write always reaches the storage.
Module.tnSyncing = false;
Module.tnSyncAgain = false;
Module.tnSyncs = 0;
Module.tnSync = function () {
  if (!Module.tnOwner) return;
  if (Module.tnSyncing) {
    Module.tnSyncAgain = true;
    return;
  }
  Module.tnSyncing = true;
  FS.syncfs(false, function (err) {
    Module.tnSyncing = false;
    Module.tnSyncs++;
    if (err) console.error('tilenest: cannot save progress: ' + err);
    if (Module.tnSyncAgain) {
      Module.tnSyncAgain = false;
      Module.tnSync();
    }
  });
};
window.addEventListener('pagehide', function () { Module.tnSync(); });
document.addEventListener('visibilitychange', function () {
  if (document.visibilityState === 'hidden') Module.tnSync();
});

// A landscape scene in a portrait page on a touch screen: the scene is letterboxed,
// and a small hint asks to turn the phone; it goes when the page turns.
Module.tnLandscape = false;
Module.tnTurnHint = function () {
  var hint = document.getElementById('turn');
  if (!hint) return;
  var touch = navigator.maxTouchPoints > 0 || 'ontouchstart' in window;
  var show = touch && Module.tnLandscape && window.innerHeight > window.innerWidth;
  hint.style.display = show ? 'block' : 'none';
};
window.addEventListener('resize', function () { Module.tnTurnHint(); });
