// make test-web: serves build-web/ on 127.0.0.1 and drives headless Chromium through
// its DevTools protocol: the game boots, a tap (mouse or finger) moves a tile into the
// bar, progress survives a reload, the Menu's Play reaches Play, a second tab only
// reads, and in a portrait and a landscape page the guest room opens letterboxed and
// its cleaning is paid by a mouse drag and by a finger drag; no sound failed to load.
// Screenshots go to build-web/test/. Run with: node web/test-web.mjs build-web
import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';

const root = path.resolve(process.argv[2] || 'build-web');
const shots = path.join(root, 'test');
fs.mkdirSync(shots, { recursive: true });
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png' };
let failures = 0, passes = 0;
const check = (ok, what) => { console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`); ok ? passes++ : failures++; };
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// A static server for the build on a free loopback port.
const server = http.createServer((req, res) => {
  const file = path.join(root, decodeURIComponent(new URL(req.url, 'http://x').pathname));
  if (!file.startsWith(root) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
    res.writeHead(404).end();
    return;
  }
  res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
  fs.createReadStream(file).pipe(res);
});
await new Promise((r) => server.listen(0, '127.0.0.1', r));
const url = `http://127.0.0.1:${server.address().port}/index.html`;

// Chromium, found on PATH or in $CHROMIUM; root needs --no-sandbox. It speaks the
// DevTools protocol over two pipes (its fds 3 and 4), so any Node will do: no socket
// library, no port to find.
const browserPath = process.env.CHROMIUM || execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser']).toString().trim();
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tilenest-chromium-'));
const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--autoplay-policy=no-user-gesture-required',
  `--user-data-dir=${profile}`, '--remote-debugging-pipe', '--window-size=540,960', 'about:blank'];
if (process.getuid?.() === 0) args.unshift('--no-sandbox');
// Its own process group, so the helpers it starts end with it.
const chrome = spawn(browserPath, args, { stdio: ['ignore', 'ignore', 'ignore', 'pipe', 'pipe'], detached: true });
const toBrowser = chrome.stdio[3], fromBrowser = chrome.stdio[4];

// The protocol: messages ended by a NUL byte, commands by id, events by session.
let nextId = 1;
const pending = new Map();
const logs = [];
let unread = Buffer.alloc(0);
fromBrowser.on('data', (chunk) => {
  unread = Buffer.concat([unread, chunk]);
  for (let end = unread.indexOf(0); end >= 0; end = unread.indexOf(0)) {
    const msg = JSON.parse(unread.subarray(0, end).toString('utf8'));
    unread = unread.subarray(end + 1);
    if (msg.id && pending.has(msg.id)) {
      const { resolve, reject } = pending.get(msg.id);
      pending.delete(msg.id);
      msg.error ? reject(new Error(JSON.stringify(msg.error))) : resolve(msg.result);
    } else if (msg.method === 'Runtime.consoleAPICalled') {
      logs.push(msg.params.args.map((a) => a.value).join(' '));
    }
  }
});
chrome.once('exit', () => {
  for (const { reject } of pending.values()) reject(new Error('the browser exited'));
  pending.clear();
});
const send = (method, params = {}, sessionId) => new Promise((resolve, reject) => {
  const id = nextId++;
  pending.set(id, { resolve, reject });
  toBrowser.write(JSON.stringify({ id, method, params, sessionId }) + '\0');
});
console.log(`node ${process.version}, ${execFileSync(browserPath, ['--version']).toString().trim()}`);

async function openTab() {
  const { targetId } = await send('Target.createTarget', { url: 'about:blank' });
  const { sessionId } = await send('Target.attachToTarget', { targetId, flatten: true });
  await send('Page.enable', {}, sessionId);
  await send('Runtime.enable', {}, sessionId);
  await send('Emulation.setDeviceMetricsOverride', { width: 540, height: 960, deviceScaleFactor: 1, mobile: false }, sessionId);
  // A touch screen (as a phone has) that takes the mouse too.
  await send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 }, sessionId);
  return { targetId, sessionId };
}
const evaluate = async (tab, expr) => (await send('Runtime.evaluate', { expression: expr, returnByValue: true, awaitPromise: true }, tab.sessionId)).result.value;
const state = (tab) => evaluate(tab, 'typeof Module !== "undefined" && Module.tnState ? Module.tnState : null');
async function waitFor(tab, test, what, seconds = 60) {
  for (let i = 0; i < seconds * 10; i++) {
    const s = await state(tab);
    if (s && test(s)) return s;
    await sleep(100);
  }
  check(false, `${what} (state ${JSON.stringify(await state(tab))})`);
  return null;
}
async function shot(tab, name) {
  const { data } = await send('Page.captureScreenshot', { format: 'png' }, tab.sessionId);
  fs.writeFileSync(path.join(shots, name), Buffer.from(data, 'base64'));
  return data;
}
// Whether each point of a PNG screenshot is black, read back by the browser itself.
const blackAt = (tab, png, points) => evaluate(tab, `new Promise((done) => {
  const img = new Image();
  img.onload = () => {
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    done(${JSON.stringify(points)}.map(([x, y]) => { const p = g.getImageData(x, y, 1, 1).data; return p[0] + p[1] + p[2] < 24; }));
  };
  img.src = 'data:image/png;base64,${png}';
})`);
// A 16:9 scene in a portrait page: black bars above and below it, the scene between
// them from edge to edge (whatever reaches past its edges stays out of the bars).
async function letterboxed(tab, png, w, h) {
  const band = (w * 9) / 16, top = Math.round((h - band) / 2), bottom = Math.round((h + band) / 2);
  const bars = [[10, 3], [w / 2, top - 6], [10, bottom + 6], [w / 2, h - 3]];
  const scene = [[3, top + 6], [w / 2, h / 2], [w - 3, bottom - 6], [3, bottom - 6], [w - 3, top + 6]];
  const black = await blackAt(tab, png, [...bars, ...scene]);
  return black.slice(0, bars.length).every((b) => b) && black.slice(bars.length).filter((b) => b).length <= 1;
}
// The game's own snapshot (the desktop's --dump) read back from the page.
async function snapshot(tab) {
  return JSON.parse(await evaluate(tab, 'Module.ccall("tn_dump","number",["string"],["/tmp/s.json"]) && FS.readFile("/tmp/s.json",{encoding:"utf8"})'));
}
// A logical screen point (1080 × 1920 portrait or 1920 × 1080 landscape) to a page
// point, through the letterbox.
async function pagePoint(tab, logical, screen) {
  const box = await evaluate(tab, '(() => { const r = Module.canvas.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; })()');
  const scale = Math.min(box[2] / screen.width, box[3] / screen.height);
  return { x: box[0] + (box[2] - screen.width * scale) / 2 + logical[0] * scale,
    y: box[1] + (box[3] - screen.height * scale) / 2 + logical[1] * scale };
}
const mouse = (tab, type, p, buttons) =>
  send('Input.dispatchMouseEvent', { type, x: p.x, y: p.y, button: 'left', buttons, clickCount: 1 }, tab.sessionId);
const touch = (tab, type, points) =>
  send('Input.dispatchTouchEvent', { type, touchPoints: points.map((p, id) => ({ x: p.x, y: p.y, id })) }, tab.sessionId);
async function tap(tab, logical, screen) {
  const p = await pagePoint(tab, logical, screen);
  await mouse(tab, 'mouseMoved', p, 0);
  await sleep(60);
  await mouse(tab, 'mousePressed', p, 1);
  await sleep(60);
  await mouse(tab, 'mouseReleased', p, 0);
  await sleep(60);
}
// A finger on each point at once (the first one is the pointer), lifted together.
async function touchTap(tab, logicals, screen) {
  const points = [];
  for (const l of logicals) points.push(await pagePoint(tab, l, screen));
  await touch(tab, 'touchStart', points);
  await sleep(80);
  await touch(tab, 'touchEnd', []);
  await sleep(60);
}
// A drag in small steps over about half a second, by the mouse or by a finger.
async function drag(tab, from, to, screen, by) {
  const a = await pagePoint(tab, from, screen), b = await pagePoint(tab, to, screen);
  const at = (k) => ({ x: a.x + (b.x - a.x) * k, y: a.y + (b.y - a.y) * k });
  if (by === 'mouse') {
    await mouse(tab, 'mouseMoved', a, 0);
    await mouse(tab, 'mousePressed', a, 1);
  } else {
    await touch(tab, 'touchStart', [a]);
  }
  for (let i = 1; i <= 12; i++) {
    await sleep(40);
    by === 'mouse' ? await mouse(tab, 'mouseMoved', at(i / 12), 1) : await touch(tab, 'touchMove', [at(i / 12)]);
  }
  await sleep(80);
  by === 'mouse' ? await mouse(tab, 'mouseReleased', b, 0) : await touch(tab, 'touchEnd', []);
}
const object = (snap, name) => snap.objects.find((o) => o.active && o.screen && o.path.endsWith(name));

const started = Date.now();
const tab = await openTab();
await send('Page.navigate', { url }, tab.sessionId);
const first = await waitFor(tab, (s) => s.scene === 'Play' || s.scene === 'Menu', 'a fresh player reaches the first level');
check(first && first.scene === 'Play', `fresh start goes to "Play" (${first && first.scene}) after ${((Date.now() - started) / 1000).toFixed(1)} s`);
await sleep(4000);
await shot(tab, 'play-fresh.png');
// Frames per second in Play, counted over two seconds.
const f0 = (await state(tab)).frame;
await sleep(2000);
const fps = ((await state(tab)).frame - f0) / 2;
console.log(`frames per second in Play: ${fps.toFixed(1)}`);

let snap = await snapshot(tab);
// A free tile of the top floor (level 1's tutorial asks for those first).
const free = (snap.game.tiles || []).filter((t) => t.free && t.state === 'FLOOR').sort((a, b) => b.floor - a.floor)[0];
const slotsBefore = (snap.game.slots || []).length;
if (free) await tap(tab, free.screen, snap.screen);
await sleep(1500);
snap = await snapshot(tab);
check(free && (snap.game.slots || []).length === slotsBefore + 1, `a tap moves a tile into the bar (${slotsBefore} -> ${(snap.game.slots || []).length})`);
await shot(tab, 'play-tapped.png');

// Progress written through the game's store survives a reload.
await evaluate(tab, 'Module.ccall("tn_test_set_progress", null, ["number","number"], [345, 5])');
await waitFor(tab, (s) => s.coin === 345, 'the new balance is shown');
await evaluate(tab, 'new Promise((r) => { const w = () => (Module.tnSyncing || Module.tnSyncAgain) ? setTimeout(w, 50) : r(); w(); })');
await send('Page.reload', {}, tab.sessionId);
await sleep(500);
const back = await waitFor(tab, (s) => s.scene === 'Menu', 'a returning player boots into the Menu');
check(back && back.coin === 345 && back.level === 5, `a reload keeps the coins and level (${JSON.stringify(back)})`);
await sleep(2500);
await shot(tab, 'menu.png');
snap = await snapshot(tab);
const play = object(snap, 'btnPlay');
if (play) await tap(tab, play.screen, snap.screen);
const inPlay = await waitFor(tab, (s) => s.scene === 'Play', 'the Menu\'s Play reaches Play', 20);
check(!!inPlay, 'a tap on Play reaches Play');
await sleep(3000);
await shot(tab, 'play-level5.png');

// A finger's tap picks a tile like the mouse; two fingers at once pick only the first's.
const freeTiles = (sn) => (sn.game.tiles || []).filter((t) => t.free && t.state === 'FLOOR').sort((a, b) => b.floor - a.floor);
const barCount = (sn) => (sn.game.slots || []).length;
for (const fingers of [1, 2]) {
  snap = await snapshot(tab);
  const tiles = freeTiles(snap).slice(0, fingers);
  const inBar = barCount(snap);
  if (tiles.length === fingers) await touchTap(tab, tiles.map((t) => t.screen), snap.screen);
  await sleep(1500);
  snap = await snapshot(tab);
  check(tiles.length === fingers && barCount(snap) === inBar + 1,
    `a tap with ${fingers} finger${fingers > 1 ? 's' : ''} moves one tile into the bar (${inBar} -> ${barCount(snap)})`);
}

// The page fits a landscape window too: the portrait game letterboxed in the middle.
await send('Emulation.setDeviceMetricsOverride', { width: 960, height: 540, deviceScaleFactor: 1, mobile: false }, tab.sessionId);
await sleep(800);
const wide = await evaluate(tab, '(() => { const r = Module.canvas.getBoundingClientRect(); return [r.width, r.height]; })()');
check(wide[0] === 960 && wide[1] === 540, `the canvas follows a landscape window (${wide})`);
await shot(tab, 'play-landscape-window.png');

// A second tab reads the same progress but never saves over it.
const tab2 = await openTab();
await send('Page.navigate', { url }, tab2.sessionId);
const other = await waitFor(tab2, (s) => !!s.scene, 'a second tab starts');
check(other && (await evaluate(tab2, 'Module.tnOwner')) === false, 'a second tab says another owns the progress and only reads');
await shot(tab2, 'second-tab.png');
await send('Target.closeTarget', { targetId: tab2.targetId });

// The rooms in a portrait and in a landscape page: a landscape scene is letterboxed in
// the page's shape, never stretched, and a mouse drag and a finger drag each pay the
// guest room's cleaning, which a reload keeps.
const pageSize = (w, h) => send('Emulation.setDeviceMetricsOverride', { width: w, height: h, deviceScaleFactor: 1, mobile: false }, tab.sessionId);
const savedToStorage = () => evaluate(tab, 'new Promise((r) => { const w = () => (Module.tnSyncing || Module.tnSyncAgain) ? setTimeout(w, 50) : r(); w(); })');
const hintShown = () => evaluate(tab, 'getComputedStyle(document.getElementById("turn")).display !== "none"');
const named = (sn, p) => sn.objects.find((o) => o.path === p);
// A player with coins who boots into the Menu, on a store of its own.
async function returningPlayer(coins) {
  // The page goes first, so that its last copy cannot write the old store back.
  await send('Page.navigate', { url: 'about:blank' }, tab.sessionId);
  await sleep(1000);
  await send('Storage.clearDataForOrigin', { origin: new URL(url).origin, storageTypes: 'indexeddb' }, tab.sessionId);
  await send('Page.navigate', { url }, tab.sessionId);
  await waitFor(tab, (s) => s.scene === 'Play', 'a fresh player starts in Play');
  await evaluate(tab, `Module.ccall("tn_test_set_progress", null, ["number","number"], [${coins}, 5])`);
  await waitFor(tab, (s) => s.coin === coins, 'the balance is shown');
  await savedToStorage();
  await send('Page.reload', {}, tab.sessionId);
  await sleep(500);
}
// Menu -> Rooms -> the selection -> the guest room, by taps of the given kind.
async function intoGuestRoom(by, name) {
  const press = (o, sn) => (by === 'mouse' ? tap(tab, o.screen, sn.screen) : touchTap(tab, [o.screen], sn.screen));
  if (!(await waitFor(tab, (s) => s.scene === 'Menu', 'the Menu'))) return false;
  await sleep(2500);
  let sn = await snapshot(tab);
  const rooms = object(sn, 'btnMiniGame');
  if (rooms) await press(rooms, sn);
  if (!(await waitFor(tab, (s) => s.scene === '2.Selection', 'Rooms opens the selection', 20))) return false;
  await sleep(1500);
  if (name) {
    const png = await shot(tab, `selection-${name}.png`);
    if (name === 'portrait') check(await letterboxed(tab, png, 540, 960), 'portrait page: the selection shows at its own aspect with bars above and below');
  }
  sn = await snapshot(tab);
  const guest = object(sn, 'Rooms/Guest');
  if (guest) await press(guest, sn);
  if (!(await waitFor(tab, (s) => s.scene === '3.Guest Room', 'the selection opens the guest room', 20))) return false;
  await sleep(2000);
  return true;
}
const task = 'Tasks/GuestTask0';
for (const [shape, w, h] of [['portrait', 540, 960], ['landscape', 960, 540]]) {
  await pageSize(w, h);
  for (const by of ['mouse', 'touch']) {
    await returningPlayer(500);
    const inRoom = await intoGuestRoom(by, by === 'mouse' ? shape : '');
    check(inRoom, `${shape} page, by ${by}: Menu -> Rooms -> selection -> guest room`);
    if (!inRoom) continue;
    const buffer = await evaluate(tab, '[Module.canvas.width, Module.canvas.height]');
    check(buffer[0] === w && buffer[1] === h, `${shape} page: the room is drawn at the page's shape, not stretched (${buffer})`);
    const hint = await hintShown();
    check(hint === (shape === 'portrait'), `${shape} page: the hint to turn the phone is ${hint ? 'shown' : 'hidden'}`);
    if (shape === 'portrait' && by === 'mouse') {
      await pageSize(h, w);
      await sleep(300);
      check(!(await hintShown()), 'the hint goes when the page turns');
      await pageSize(w, h);
      await sleep(800);
    }
    if (by === 'mouse') {
      const png = await shot(tab, `room-${shape}.png`);
      if (shape === 'portrait') check(await letterboxed(tab, png, w, h), 'portrait page: the whole room shows at its own aspect with bars above and below');
    }
    let sn = await snapshot(tab);
    const price = Number((object(sn, `${task}/FrontBtn/Price/Label`) || {}).text);
    const before = (await state(tab)).coin;
    const front = object(sn, `${task}/FrontBtn`);
    if (front) by === 'mouse' ? await tap(tab, front.screen, sn.screen) : await touchTap(tab, [front.screen], sn.screen);
    await sleep(700);
    sn = await snapshot(tab);
    const card = object(sn, `${task}/DragPopUp/0`), spot = object(sn, `${task}/DragPopUp/Target`);
    if (card && spot) await drag(tab, card.screen, spot.screen, sn.screen, by);
    await sleep(2000);
    sn = await snapshot(tab);
    const after = (await state(tab)).coin;
    const clean = (named(sn, 'Room/cleanWall') || {}).active === true;
    check(price > 0 && clean && after === before - price,
      `${shape} page: a ${by} drag pays the cleaning (${before} -> ${after} coins, price ${price}, clean wall ${clean})`);
    if (by === 'touch') await shot(tab, `room-${shape}-cleaned.png`);
    // The payment is kept: back in the room after a reload, the wall is clean.
    await savedToStorage();
    await send('Page.reload', {}, tab.sessionId);
    await sleep(500);
    const again = await intoGuestRoom(by, '');
    sn = again ? await snapshot(tab) : { objects: [] };
    const kept = (named(sn, 'Room/cleanWall') || {}).active === true;
    const coins = (await state(tab)).coin;
    check(again && kept && coins === after, `${shape} page, by ${by}: the payment survives a reload (${coins} coins, clean wall ${kept})`);
  }
}

// Every sound played above (the board's entrance, taps, popups) was loaded: the game
// says on stderr, the console here, when a clip cannot be.
const soundErrors = logs.filter((l) => /tilenest: (sound|music) /.test(l));
check(soundErrors.length === 0, `every sound played loads (${soundErrors.join('; ') || 'no sound errors on the console'})`);
const drawn = await evaluate(tab, 'Module.tnFirstFrame || 0');
console.log(`first frame ${(drawn / 1000).toFixed(2)} s after the page started loading (page clock)`);
server.close();
// The browser writes its profile until it has exited; only then is the folder removed.
const exited = new Promise((r) => (chrome.exitCode !== null ? r() : chrome.once('exit', r)));
try { process.kill(-chrome.pid, 'SIGTERM'); } catch (e) { chrome.kill(); }
await Promise.race([exited, sleep(5000)]);
try {
  fs.rmSync(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
} catch (e) {
  console.log(`note: the browser profile ${profile} could not be removed: ${e.message}`);
}
console.log(`${passes} passed, ${failures} failed`);
process.exit(failures === 0 ? 0 : 1);
