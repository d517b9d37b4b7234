// Runs in the page before the game starts (emcc --pre-js).
//
// Saves: /save is kept in the browser's IndexedDB. It is loaded before main() runs (the store
// opens its file there at start-up), and copied back after every frame that saved something
// (Module.fkSyncSaves, called by the host): a closed tab loses at most the frame in progress.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('fk-saves');
  FS.syncfs(true, function (err) {
    if (err) console.error('saves: cannot load them from the browser storage: ' + err);
    removeRunDependency('fk-saves');
  });
});

Module.fkSaves = { running: false, again: false, done: 0 };
Module.fkSyncSaves = function () {
  var s = Module.fkSaves;
  if (s.running) {
    s.again = true;  // one more copy after this one: it will hold the newest frame
    return;
  }
  s.running = true;
  FS.syncfs(false, function (err) {
    s.running = false;
    if (err) console.error('saves: cannot copy them to the browser storage: ' + err);
    s.done++;
    if (s.again) {
      s.again = false;
      Module.fkSyncSaves();
    }
  });
};
// True when every saved frame has reached the browser storage.
Module.fkSavesSettled = function () {
  return !Module.fkSaves.running && !Module.fkSaves.again;
};

// Frame durations in milliseconds, the last few hundred, for the page's figures; the frames
// run so far; and the game's unscaled seconds so far as the host counts them (a frame's step is
// the time since the last one, at most 0.1 s), for tests that wait on the game's clock.
Module.fkFrames = [];
Module.fkFramesTotal = 0;
Module.fkGameSeconds = 0;
Module.fkFrameDone = function (ms) {
  var now = performance.now();
  if (Module.fkLastFrameAt !== undefined)
    Module.fkGameSeconds += Math.min((now - Module.fkLastFrameAt) / 1000, 0.1);
  Module.fkLastFrameAt = now;
  Module.fkFramesTotal++;
  var f = Module.fkFrames;
  f.push(ms);
  if (f.length > 600) f.shift();
};

// The automation console, for tests: one or more lines in, what the console printed out.
Module.fkConsole = function (lines) {
  return Module.ccall('fk_console', 'string', ['number', 'string'], [Module.fkHost, lines]);
};

// Files the player moves in and out (engine/FileExchange.h). A download: the bytes as a Blob
// behind a link clicked at once. A pick: a file input clicked inside the tap's activation; the
// file chosen (cut one byte past the game's limit, so that a larger one still reads as too large)
// is written into the page's memory, and its path waits in Module.fkPicked for the game.
Module.fkDownload = function (name, bytes) {
  var url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
  var a = document.createElement('a');
  a.href = url;
  a.download = name;
  a.style.display = 'none';
  document.body.appendChild(a);
  a.click();
  a.remove();
  setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
};
Module.fkPicks = 0;
Module.fkPickFile = function (maxBytes) {
  var input = document.getElementById('fk-file');
  if (!input) {
    input = document.createElement('input');
    input.type = 'file';
    input.id = 'fk-file';
    input.style.display = 'none';
    document.body.appendChild(input);
  }
  input.value = '';
  input.onchange = function () {
    var file = input.files && input.files[0];
    if (!file) return;
    file.slice(0, maxBytes + 1).arrayBuffer().then(function (buffer) {
      var path = '/tmp/picked-' + (++Module.fkPicks);
      FS.writeFile(path, new Uint8Array(buffer));
      Module.fkPicked = path;
    }, function (err) {
      console.error('files: cannot read the file picked: ' + err);
    });
  };
  input.click();
};
