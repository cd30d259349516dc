// The page in WebKitGTK's MiniBrowser, through WebKitWebDriver: classic W3C
// WebDriver, commands over HTTP. The browser opens a window, on the X display
// the caller gives it in DISPLAY.
//
// WebKit reports none of the page's console messages or errors to its
// driver, so the page is opened from a copy of it that starts with a script
// of the tests' own, which keeps them until they are asked for.
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import path from 'node:path';

const PATIENCE_MS = 30000;
// MiniBrowser's window goes no narrower than this.
const NARROWEST_WINDOW = 447;

// Kept by the page, from before its own scripts run.
const CATCHER = `<script>
  window.testsSeen = {lines: [], errors: []};
  addEventListener('error', function(event) { testsSeen.errors.push(String(event.message)); });
  addEventListener('unhandledrejection', function(event) {
    testsSeen.errors.push('unhandled rejection: ' + String(event.reason));
  });
  [['log', 'lines'], ['error', 'errors']].forEach(function(kind) {
    var original = console[kind[0]];
    console[kind[0]] = function() {
      testsSeen[kind[1]].push(Array.prototype.join.call(arguments, ' '));
      return original.apply(console, arguments);
    };
  });
</script>`;

// The copy of the page that WebKit opens, in folder.
export function pageWithCatcher(page, folder) {
  const copy = path.join(folder, path.basename(page));
  const html = fs.readFileSync(page, 'utf8');
  const head = html.indexOf('<head>') + '<head>'.length;
  fs.writeFileSync(copy, html.slice(0, head) + CATCHER + html.slice(head));
  return copy;
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const {port} = server.address();
      server.close(() => resolve(port));
    });
  });
}

// The W3C WebDriver codes of the keys the tests press that are not characters.
const KEYS = {
  Escape: '\uE00C', Shift: '\uE008', Enter: '\uE007', Space: '\uE00D', Tab: '\uE004',
  ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015',
  Home: '\uE011', End: '\uE010', F10: '\uE03A',
};
const BUTTONS = {left: 0, right: 2};

export async function openWebDriverTab(driverProgram, {width, height, touch}, seen) {
  if (touch) throw new Error("WebKitWebDriver turns touches into the mouse's events");
  if (width < NARROWEST_WINDOW) {
    throw new Error(`MiniBrowser's window goes no narrower than ${NARROWEST_WINDOW} px`);
  }
  const port = await freePort();
  const driver = spawn(driverProgram, [`--port=${port}`, '--host=127.0.0.1'],
                       {stdio: ['ignore', 'ignore', 'inherit']});
  const base = `http://127.0.0.1:${port}`;

  async function call(method, where, body) {
    const started = Date.now();
    for (;;) {
      let response;
      try {
        response = await fetch(base + where, {
          method,
          headers: {'Content-Type': 'application/json'},
          body: body === undefined ? undefined : JSON.stringify(body),
        });
      } catch (error) {
        // The driver takes a moment to listen.
        if (error.cause?.code == 'ECONNREFUSED' && Date.now() - started < PATIENCE_MS) {
          await new Promise((resolve) => setTimeout(resolve, 50));
          continue;
        }
        throw error;
      }
      const answer = await response.json();
      if (!response.ok) throw new Error(`${answer.value.error}: ${answer.value.message}`);
      return answer.value;
    }
  }

  const session = (await call('POST', '/session', {
    capabilities: {alwaysMatch: {browserName: 'MiniBrowser'}},
  })).sessionId;
  const on = (where) => `/session/${session}${where}`;
  const evaluate = (fn, ...args) =>
    call('POST', on('/execute/sync'), {script: `return (${fn}).apply(null, arguments);`, args});
  const act = (type, actions) => call('POST', on('/actions'), {
    actions: [type == 'key' ? {type, id: 'keyboard', actions}
                            : {type, id: 'mouse', parameters: {pointerType: 'mouse'}, actions}],
  });
  // WebDriver's pointer takes whole CSS pixels: the one the point lies in.
  const moveTo = (x, y) =>
    ({type: 'pointerMove', origin: 'viewport', x: Math.floor(x), y: Math.floor(y)});

  // The window's size is the viewport's and the browser's own bars.
  let window_ = {width, height};
  for (let tries = 0; tries < 3; ++tries) {
    await call('POST', on('/window/rect'), window_);
    const inner = await evaluate(() => [innerWidth, innerHeight]);
    if (inner[0] == width && inner[1] == height) break;
    window_ = {width: window_.width + width - inner[0], height: window_.height + height - inner[1]};
  }

  const shot = async (where) => Buffer.from(await call('GET', on(where)), 'base64');
  return {
    goto: (url) => call('POST', on('/url'), {url}),
    evaluate,
    // WebKit's shot of an element misses part of a WebGL canvas, so the
    // viewport's is taken, with the rectangle in it to keep.
    async screenshot(box) {
      return {png: await shot('/screenshot'), keep: box};
    },
    screenshotOfViewport: async () => ({png: await shot('/screenshot')}),
    move: (x, y) => act('pointer', [moveTo(x, y)]),
    click: (x, y, button) => act('pointer', [
      moveTo(x, y), {type: 'pointerDown', button: BUTTONS[button]},
      {type: 'pointerUp', button: BUTTONS[button]},
    ]),
    key(name, shift) {
      const key = KEYS[name] || (shift ? name.toUpperCase() : name);
      const down = shift ? [{type: 'keyDown', value: KEYS.Shift}] : [];
      const up = shift ? [{type: 'keyUp', value: KEYS.Shift}] : [];
      return act('key', [...down, {type: 'keyDown', value: key}, {type: 'keyUp', value: key}, ...up]);
    },
    async touch() {
      throw new Error("WebKitWebDriver turns touches into the mouse's events");
    },
    // Hands on what the page has kept since it was last asked.
    async sync() {
      const kept = await evaluate(() => {
        const kept = window.testsSeen || {lines: [], errors: []};
        window.testsSeen = {lines: [], errors: []};
        return kept;
      });
      kept.lines.forEach(seen.line);
      kept.errors.forEach(seen.error);
    },
    async close() {
      await call('DELETE', on('')).catch(() => {});
      driver.kill();
    },
  };
}
