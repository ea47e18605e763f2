// make test-web: serves build-web/ on 127.0.0.1 and drives headless Chromium through
// its DevTools protocol: the game boots, a tap moves a tile into the bar, progress
// survives a reload, the Menu's Play reaches Play, and a second tab only reads.
// Screenshots go to build-web/test/. Run with: node --experimental-websocket web/test-web.mjs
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

// Chromium, found on PATH or in $CHROMIUM; root needs --no-sandbox.
const browserPath = process.env.CHROMIUM || execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser']).toString().trim();
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tilenest-chromium-'));
const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--autoplay-policy=no-user-gesture-required',
  `--user-data-dir=${profile}`, '--remote-debugging-port=0', '--window-size=540,960', 'about:blank'];
if (process.getuid?.() === 0) args.unshift('--no-sandbox');
// Its own process group, so the helpers it starts end with it.
const chrome = spawn(browserPath, args, { stdio: ['ignore', 'ignore', 'ignore'], detached: true });
let portFile = path.join(profile, 'DevToolsActivePort');
for (let i = 0; i < 200 && !fs.existsSync(portFile); i++) await sleep(50);
const [port, wsPath] = fs.readFileSync(portFile, 'utf8').trim().split('\n');

// The protocol: one socket, commands by id, events by session.
const ws = new WebSocket(`ws://127.0.0.1:${port}${wsPath}`);
await new Promise((r, j) => { ws.onopen = r; ws.onerror = j; });
let nextId = 1;
const pending = new Map();
const logs = [];
ws.onmessage = (m) => {
  const msg = JSON.parse(m.data);
  if (msg.id && pending.has(msg.id)) {
    const { resolve, reject } = pending.get(msg.id);
    pending.delete(msg.id);
    msg.error ? reject(new Error(JSON.stringify(msg.error))) : resolve(msg.result);
  } else if (msg.method === 'Runtime.consoleAPICalled') {
    logs.push(msg.params.args.map((a) => a.value).join(' '));
  }
};
const send = (method, params = {}, sessionId) => new Promise((resolve, reject) => {
  const id = nextId++;
  pending.set(id, { resolve, reject });
  ws.send(JSON.stringify({ id, method, params, sessionId }));
});

async function openTab() {
  const { targetId } = await send('Target.createTarget', { url: 'about:blank' });
  const { sessionId } = await send('Target.attachToTarget', { targetId, flatten: true });
  await send('Page.enable', {}, sessionId);
  await send('Runtime.enable', {}, sessionId);
  await send('Emulation.setDeviceMetricsOverride', { width: 540, height: 960, deviceScaleFactor: 1, mobile: false }, sessionId);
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
}
// The game's own snapshot (the desktop's --dump) read back from the page.
async function snapshot(tab) {
  return JSON.parse(await evaluate(tab, 'Module.ccall("tn_dump","number",["string"],["/tmp/s.json"]) && FS.readFile("/tmp/s.json",{encoding:"utf8"})'));
}
// A logical screen point (1080 × 1920 portrait) to a page point, through the letterbox.
async function tap(tab, logical, screen) {
  const box = await evaluate(tab, '(() => { const r = Module.canvas.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; })()');
  const scale = Math.min(box[2] / screen.width, box[3] / screen.height);
  const x = box[0] + (box[2] - screen.width * scale) / 2 + logical[0] * scale;
  const y = box[1] + (box[3] - screen.height * scale) / 2 + logical[1] * scale;
  for (const type of ['mouseMoved', 'mousePressed', 'mouseReleased']) {
    await send('Input.dispatchMouseEvent', { type, x, y, button: 'left', buttons: type === 'mousePressed' ? 1 : 0, clickCount: 1 }, tab.sessionId);
    await sleep(60);
  }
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

const drawn = await evaluate(tab, 'Module.tnFirstFrame || 0');
console.log(`first frame ${(drawn / 1000).toFixed(2)} s after the page started loading (page clock)`);
ws.close();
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
