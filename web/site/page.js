// The page around the game: loads it with a progress bar, fits the canvas to the screen, keeps
// the browser's own gestures off it, turns the back button and the page's visibility into the
// game's back key and background, starts the sound on the first touch, keeps the photo, and
// says so on the page when something cannot load.
'use strict';
(() => {
  const canvas = document.getElementById('canvas');
  const progress = document.getElementById('progress');
  const loading = document.getElementById('loading');
  const failure = document.getElementById('failure');
  const photo = document.getElementById('photo');
  const DESIGN_WIDTH = 768;
  const DESIGN_HEIGHT = 1024;
  let started = false;
  let failed = false;

  const page = {
    fail(text) {
      if (failed) return;
      failed = true;
      loading.hidden = true;
      failure.textContent = text;
      failure.hidden = false;
      console.log('page: ' + text);
    },
    gameStarted() {
      started = true;
      fit();
      offerPhoto();
    },
    firstFrame() {
      loading.hidden = true;
      page.firstFrameAt = performance.now();
    },
    // The data folder changed: store it, and offer the photo when there is one.
    dataChanged() {
      Module.quillabyStoreData((error) => {
        if (error) console.log('page: the data folder could not be stored: ' + error);
        page.stored = (page.stored || 0) + 1;
      });
      offerPhoto();
    },
  };
  globalThis.quillabyPage = page;

  function offerPhoto() {
    const bytes = Module.quillabyReadFile('/data/Image_Save.png');
    if (!bytes) return;
    if (photo.href) URL.revokeObjectURL(photo.href);
    photo.href = URL.createObjectURL(new Blob([bytes], { type: 'image/png' }));
    photo.hidden = false;
  }

  // The largest 3:4 box that fits the viewport, centred (the stage centres it).
  function fit() {
    const width = Math.floor(Math.min(window.innerWidth, window.innerHeight * DESIGN_WIDTH / DESIGN_HEIGHT));
    const height = Math.floor(width * DESIGN_HEIGHT / DESIGN_WIDTH);
    if (width <= 0 || height <= 0) return;
    // The box on the page; the game gives the canvas the device's pixels behind it.
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
    if (started) Module._quillaby_fit(width, height);
  }
  fit();
  window.addEventListener('resize', fit);
  window.addEventListener('orientationchange', fit);

  // No scrolling, zooming, pull-to-refresh or long-press menu.
  const stop = (e) => e.preventDefault();
  document.addEventListener('touchmove', stop, { passive: false });
  document.addEventListener('gesturestart', stop);
  document.addEventListener('dblclick', stop);
  document.addEventListener('contextmenu', stop);

  // Browsers allow sound only after a touch or a key; a touch counts when it ends.
  const resumeSound = () => {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state !== 'running') context.resume();
  };
  for (const kind of ['touchend', 'pointerup', 'mousedown', 'keydown']) {
    document.addEventListener(kind, resumeSound, true);
  }

  // Backspace would leave the page in some browsers; the game takes it as its back key.
  document.addEventListener('keydown', (e) => {
    if (e.key === 'Backspace') e.preventDefault();
  });
  // The browser's back button is the back key: the page keeps one entry of its own to go back to.
  history.replaceState({ quillaby: 'base' }, '');
  history.pushState({ quillaby: 'game' }, '');
  window.addEventListener('popstate', () => {
    if (started) Module._quillaby_back();
    history.pushState({ quillaby: 'game' }, '');
  });

  // A hidden page sends the game to the background, a visible one brings it back.
  document.addEventListener('visibilitychange', () => {
    if (started) Module._quillaby_set_hidden(document.visibilityState === 'hidden' ? 1 : 0);
  });

  window.addEventListener('error', (e) => page.fail('The game stopped: ' + (e.message || 'an error')));

  function hasWebGL() {
    try {
      return !!document.createElement('canvas').getContext('webgl');
    } catch (e) {
      return false;
    }
  }

  // "Downloading data... (12345/67890)" from the asset package's loader.
  function showStatus(text) {
    const m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
    if (m) progress.value = Number(m[1]) / Number(m[2]);
    else if (!text) progress.value = 1;
  }

  const query = new URLSearchParams(location.search);
  const scriptName = query.get('script');
  const seed = query.get('seed');

  function load(script) {
    const args = [];
    if (script) args.push('--script', '/scripts/' + script.name);
    if (seed !== null && /^\d+$/.test(seed)) args.push('--seed', seed);
    globalThis.Module = {
      canvas,
      arguments: args,
      quillabyScript: script,
      print: (text) => console.log(text),
      printErr: (text) => console.log(text),
      setStatus: showStatus,
      onAbort: (what) => page.fail('The game stopped: ' + what),
      onExit: (code) => { if (code !== 0 && !failed) page.fail('The game could not start.'); },
    };
    for (const src of ['quillaby-assets.js', 'quillaby.js']) {
      const tag = document.createElement('script');
      tag.src = src;
      tag.async = false;
      tag.onerror = () => page.fail('The game could not be loaded (' + src + '). Check the connection and reload.');
      document.body.appendChild(tag);
    }
  }

  if (!hasWebGL()) {
    page.fail('This browser cannot draw the game: WebGL is turned off or missing.');
  } else if (scriptName !== null) {
    // Scripts are for tests: plain names of the site's scripts/ folder only.
    if (!/^[A-Za-z0-9_.-]+$/.test(scriptName)) {
      page.fail('No such script: ' + scriptName);
    } else {
      fetch('scripts/' + scriptName)
        .then((r) => (r.ok ? r.text() : Promise.reject(new Error(r.status + ' ' + r.statusText))))
        .then((text) => load({ name: scriptName, text }))
        .catch((e) => page.fail('The script ' + scriptName + ' could not be loaded: ' + e.message));
    }
  } else if (query.has('trace')) {
    // The trace without a script: a person or a test plays, the console shows the events.
    load({ name: 'trace.txt', text: '' });
  } else {
    load(null);
  }
})();
