// Plays the game's web page in a browser engine for the web tests: Chromium
// or Firefox through puppeteer-core, WebKit through WebKitWebDriver. It takes
// one command a line on its standard input and answers each with one line,
// "ok" and what was asked for, or "error" and why. It ends the browser, and
// the web server if it started one, when its input ends.
//
// Usage: node browser_driver.mjs ENGINE PROGRAM PAGE file|http WIDTH HEIGHT touch|mouse OUTPUT_FILE
//   ENGINE is chromium, firefox or webkit, and PROGRAM the browser's program
//   (WebKitWebDriver for webkit); Firefox and WebKit draw on the X display in
//   DISPLAY. PAGE is opened from disk, or served on 127.0.0.1 from its folder;
//   the viewport is WIDTH x HEIGHT CSS pixels, with a touch screen or a
//   mouse; what the game prints goes to OUTPUT_FILE, a line each.
//
// Positions are the canvas's own pixels from its top-left corner, whatever
// size the page shows it at.
//   shot FILE           the canvas as PNG, menus hidden, at its own size where
//                       the engine can render it so (Chromium), else at the
//                       size the page shows it; or the viewport, answering
//                       with the canvas's rectangle in it (WebKit)
//   shot-with-menus FILE  the same with any menu open over it
//   page-shot FILE      the whole viewport as PNG
//   click X Y BUTTON    press and release: 0 left, 2 right
//   clicks X Y X Y ...  left clicks one straight after another
//   key KEY SHIFT       a key by its name ("n", "1", "Escape", "ArrowUp"), shift held if 1
//   tap X Y             a short touch
//   press X Y           a long touch
//   menu-open X Y       a right click, then waits for the menu
//   menu-choose ROW SUB mouse|touch
//                       the entry in row ROW (and row SUB of its submenu,
//                       when SUB >= 0), with the mouse or by taps; answers
//                       with its label
//   menu-submenu ROW    rests on the entry in row ROW, then waits for its
//                       submenu
//   menus               how many menus are open
//   menu-place          where the last menu opened lies: its top-left corner,
//                       in the canvas's pixels
//   menu-close          a click on the canvas beside the menu
//   ended               the status the game ended with, or "running"
//   canvas              the canvas's place in the viewport, in CSS pixels,
//                       and the viewport's width
//   errors              how many errors the page has thrown or logged on the
//                       console (in Chromium, a failed request among them)
//   said                what the page's live region holds: its sentences,
//                       each "N:sentence", N counting all said, joined by "|"
//   focused             what has the keyboard's focus: "canvas", "restart",
//                       "menuitem LABEL", or the element's tag
//   ax                  the accessibility tree's live region and board grid,
//                       as Chromium gives them to screen readers:
//                       "live=POLITENESS:TEXT" then, if there is a grid,
//                       "|grid=NAME:CELL;CELL;..." with "*" after the
//                       selected cell's name; then
//                       "|app=NAME:HASPOPUP:EXPANDED", the canvas, then
//                       "|buttons=NAME;NAME;..." (Chromium only)
//   pointer-events      how many mouse and touch events the page has seen
//                       (Chromium and Firefox)
//   input-seen          how many mouse, pointer and touch events have reached
//                       the canvas, and how many keys the page has seen, since
//                       it opened: "POINTER KEYS"
//   controls            the controls a screen reader finds over the canvas,
//                       as the page's roles and names give them, with their
//                       boxes in the canvas's pixels:
//                       "ROLE:NAME@X,Y,WIDTH,HEIGHT" joined by "|"
//   activate NAME       a click dispatched to the control, or the open menu's
//                       entry, a reader finds by that name (the whole name, or
//                       what comes before its first comma), as a reader's
//                       activation dispatches it; answers with its whole name
//   readout             what the cursor's live region holds
//   scrolled            how far the page is scrolled down, in CSS pixels
//   title               the page's title
//   restart             the ended page's button to play again, then waits
//                       for the game's canvas
//   sync                nothing, once OUTPUT_FILE has all the page printed
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import readline from 'node:readline';
import {openPuppeteerTab} from './puppeteer_tab.mjs';
import {openWebDriverTab, pageWithCatcher} from './webdriver_tab.mjs';

const [engine, program, pagePath, openMode, width, height, pointer, outputFile] =
    process.argv.slice(2);
const PATIENCE_MS = 30000;
const LONG_PRESS_MS = 800;

function serve(folder) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = path.join(folder, path.normalize(name));
    if (!file.startsWith(folder + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    fs.readFile(file, (error, content) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, {'Content-Type': 'text/html; charset=utf-8'}).end(content);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// What the page printed and the errors it threw or logged, as the engine
// reports them.
fs.writeFileSync(outputFile, '');
let errors = 0;
const seen = {
  line(text) {
    fs.appendFileSync(outputFile, text + '\n');
  },
  error(text) {
    errors += 1;
    process.stderr.write('page error: ' + text + '\n');
  },
};

const webkit = engine == 'webkit';
const page_ = webkit ? pageWithCatcher(path.resolve(pagePath), path.dirname(path.resolve(outputFile)))
                     : path.resolve(pagePath);
const server = openMode == 'http' ? await serve(path.dirname(page_)) : null;
const url = server ? `http://127.0.0.1:${server.address().port}/${path.basename(page_)}`
                   : 'file://' + page_;

const viewport = {width: +width, height: +height, touch: pointer == 'touch'};
const tab = webkit ? await openWebDriverTab(program, viewport, seen)
                   : await openPuppeteerTab(engine, program, viewport, seen);
async function close() {
  await tab.close();
  if (server) server.close();
}
process.on('SIGTERM', () => close().finally(() => process.exit(1)));
await tab.goto(url);

async function waitUntil(fn, ...args) {
  const started = Date.now();
  for (;;) {
    // A page that is being replaced may not answer.
    if (await tab.evaluate(fn, ...args).catch(() => false)) return;
    if (Date.now() - started > PATIENCE_MS) throw new Error('waited in vain for ' + fn);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}
await waitUntil(() => document.getElementById('canvas') != null);

// Counts what reaches the canvas from the pointer and what the keyboard
// presses anywhere, from the page's opening.
function watchInput() {
  return tab.evaluate(() => {
    window.testsInput = {pointer: 0, keys: 0};
    ['mousedown', 'mouseup', 'click', 'pointerdown', 'pointerup', 'touchstart', 'touchend']
      .forEach((type) => document.getElementById('canvas').addEventListener(type, () => {
        window.testsInput.pointer += 1;
      }, true));
    window.addEventListener('keydown', () => { window.testsInput.keys += 1; }, true);
  });
}
await watchInput();

// The controls a reader can reach: those with a role the page gives its
// controls, and the open menus' entries; the hidden ones aside.
const READERS_CONTROLS =
  '#vida-controls [role=button], #vida-controls [role=gridcell], [role=menuitem]';

async function canvasBox() {
  return tab.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const box = canvas.getBoundingClientRect();
    return {x: box.x, y: box.y, width: box.width, height: box.height,
            scale: canvas.width / box.width};
  });
}

// The viewport point over canvas pixel (x, y).
async function pointOf(x, y) {
  const box = await canvasBox();
  return {x: box.x + (+x + 0.5) / box.scale, y: box.y + (+y + 0.5) / box.scale};
}

// The centre of entry n of the menu opened last, and its label.
function entryOf(n) {
  return tab.evaluate((n) => {
    const menus = document.querySelectorAll('.glut-menu');
    const entry = menus[menus.length - 1].children[n];
    const box = entry.getBoundingClientRect();
    return {x: box.x + box.width / 2, y: box.y + box.height / 2, label: entry.textContent};
  }, +n);
}

// Resting on an entry opens its submenu, and so does a tap.
async function reach(entry, by) {
  if (by == 'touch') {
    await tab.touch(entry.x, entry.y, 0);
  } else {
    await tab.move(entry.x, entry.y);
  }
}

async function waitForMenus(count) {
  await waitUntil((n) => document.querySelectorAll('.glut-menu').length == n, count);
}

// A screenshot written to its file; answers with the rectangle of it to keep,
// "x y width height" from its top-left corner, where there is one.
function written(file, {png, keep}) {
  fs.writeFileSync(file, png);
  return keep ? [keep.x, keep.y, keep.width, keep.height].map(Math.round).join(' ') : '';
}

const commands = {
  async shot(file) {
    await tab.evaluate(() => {
      const style = document.createElement('style');
      style.id = 'tests-hide-menus';
      style.textContent = '.glut-menu { visibility: hidden; }';
      document.head.appendChild(style);
    });
    try {
      return await commands['shot-with-menus'](file);
    } finally {
      await tab.evaluate(() => document.getElementById('tests-hide-menus').remove());
    }
  },
  async 'shot-with-menus'(file) {
    return written(file, await tab.screenshot(await canvasBox()));
  },
  async 'page-shot'(file) {
    return written(file, await tab.screenshotOfViewport());
  },
  async click(x, y, button) {
    const point = await pointOf(x, y);
    await tab.click(point.x, point.y, button == '2' ? 'right' : 'left');
    return '';
  },
  async clicks(...points) {
    for (let i = 0; i + 1 < points.length; i += 2) {
      const point = await pointOf(points[i], points[i + 1]);
      await tab.click(point.x, point.y, 'left');
    }
    return '';
  },
  async key(name, shift) {
    await tab.key(name, shift == '1');
    return '';
  },
  async tap(x, y) {
    const point = await pointOf(x, y);
    await tab.touch(point.x, point.y, 0);
    return '';
  },
  async press(x, y) {
    const point = await pointOf(x, y);
    await tab.touch(point.x, point.y, LONG_PRESS_MS);
    return '';
  },
  async 'menu-open'(x, y) {
    await commands.click(x, y, '2');
    await waitForMenus(1);
    return '';
  },
  async 'menu-submenu'(row) {
    await reach(await entryOf(row), 'mouse');
    await waitForMenus(2);
    return '';
  },
  async 'menu-choose'(row, sub, by) {
    let entry = await entryOf(row);
    if (+sub >= 0) {
      await reach(entry, by);
      await waitForMenus(2);
      entry = await entryOf(sub);
    }
    if (by == 'touch') {
      await tab.touch(entry.x, entry.y, 0);
    } else {
      await tab.move(entry.x, entry.y);
      await tab.click(entry.x, entry.y, 'left');
    }
    await waitForMenus(0);
    return entry.label;
  },
  async menus() {
    return tab.evaluate(() => String(document.querySelectorAll('.glut-menu').length));
  },
  async 'menu-place'() {
    const box = await canvasBox();
    const corner = await tab.evaluate(() => {
      const menus = document.querySelectorAll('.glut-menu');
      const place = menus[menus.length - 1].getBoundingClientRect();
      return {x: place.x, y: place.y};
    });
    return [Math.round((corner.x - box.x) * box.scale), Math.round((corner.y - box.y) * box.scale)]
      .join(' ');
  },
  async 'menu-close'() {
    await commands.click(60, 20, '0');
    await waitForMenus(0);
    return '';
  },
  async ended() {
    return tab.evaluate(() => {
      const ended = document.getElementById('ended');
      return ended.hidden ? 'running' : ended.dataset.status;
    });
  },
  async canvas() {
    const box = await canvasBox();
    const width = await tab.evaluate(() => document.documentElement.clientWidth);
    return [box.x, box.y, box.width, box.height, width].join(' ');
  },
  async errors() {
    await tab.sync();
    return String(errors);
  },
  async said() {
    return tab.evaluate(() => Array.from(document.querySelectorAll('#vida-announcements p'))
      .map((p) => p.dataset.said + ':' + p.textContent).join('|'));
  },
  async focused() {
    return tab.evaluate(() => {
      const focused = document.activeElement;
      if (!focused) return 'nothing';
      if (focused.getAttribute('role') == 'menuitem') return 'menuitem ' + focused.textContent;
      return focused.id || focused.tagName.toLowerCase();
    });
  },
  async ax() {
    if (!tab.accessibilityTree) throw new Error(engine + ' gives no accessibility tree here');
    const nodes = await tab.accessibilityTree();
    const byId = new Map(nodes.map((node) => [node.nodeId, node]));
    const role = (node) => node.role && node.role.value;
    const name = (node) => (node.name && node.name.value) || '';
    const property = (node, wanted) =>
      ((node.properties || []).find((p) => p.name == wanted) || {value: {}}).value.value;
    const texts = (node) => role(node) == 'StaticText' ? [name(node)] :
      (node.childIds || []).flatMap((id) => byId.has(id) ? texts(byId.get(id)) : []);
    const within = (node, wanted) => (role(node) == wanted ? [node] : []).concat(
      (node.childIds || []).flatMap((id) => byId.has(id) ? within(byId.get(id), wanted) : []));
    const shown = nodes.filter((node) => !node.ignored);
    const live = shown.find((node) => property(node, 'live'));
    let answer = live ? 'live=' + property(live, 'live') + ':' + texts(live).join(' ') : 'live=none';
    const grid = shown.find((node) => role(node) == 'grid');
    if (grid) {
      answer += '|grid=' + name(grid) + ':' + within(grid, 'gridcell')
        .map((cell) => name(cell) + (property(cell, 'selected') ? '*' : '')).join(';');
    }
    const canvas = shown.find((node) => role(node) == 'application');
    if (canvas) {
      answer += '|app=' + name(canvas) + ':' + property(canvas, 'hasPopup') + ':' +
                Boolean(property(canvas, 'expanded'));
    }
    answer += '|buttons=' + shown.filter((node) => role(node) == 'button').map(name).join(';');
    return answer;
  },
  async 'input-seen'() {
    return tab.evaluate(() => window.testsInput.pointer + ' ' + window.testsInput.keys);
  },
  async controls() {
    return tab.evaluate((found) => {
      const canvas = document.getElementById('canvas');
      const box = canvas.getBoundingClientRect();
      const scale = canvas.width / box.width;
      return Array.from(document.querySelectorAll(found))
        .filter((control) => !control.closest('[hidden]')).map((control) => {
        const place = control.getBoundingClientRect();
        return control.getAttribute('role') + ':' + control.textContent + '@' +
          [place.x - box.x, place.y - box.y, place.width, place.height]
            .map((value) => (value * scale).toFixed(2)).join(',');
      }).join('|');
    }, READERS_CONTROLS);
  },
  async activate(...words) {
    const wanted = words.join(' ');
    const name = await tab.evaluate((found, wanted) => {
      const control = Array.from(document.querySelectorAll(found)).find((control) =>
        !control.closest('[hidden]') &&
        (control.textContent == wanted || control.textContent.startsWith(wanted + ',')));
      if (!control) return null;
      control.click();
      return control.textContent;
    }, READERS_CONTROLS, wanted);
    if (name === null) throw new Error('a reader finds no control named ' + wanted);
    return name;
  },
  async readout() {
    return tab.evaluate(() => document.getElementById('vida-cursor').textContent);
  },
  async scrolled() {
    return String(await tab.evaluate(() => window.scrollY));
  },
  async 'pointer-events'() {
    return String(await tab.evaluate(() => window.pointerEventsSeen));
  },
  async title() {
    return tab.evaluate(() => document.title);
  },
  async restart() {
    // What the ended page kept goes before the page does.
    await tab.sync();
    await tab.evaluate(() => { window.testsLeaving = true; });
    const button = await tab.evaluate(() => {
      const box = document.getElementById('restart').getBoundingClientRect();
      return {x: box.x + box.width / 2, y: box.y + box.height / 2};
    });
    await tab.click(button.x, button.y, 'left');
    await waitUntil(() => !window.testsLeaving && document.getElementById('canvas') != null);
    await watchInput();
    return '';
  },
  async sync() {
    return '';
  },
};

process.stdout.write('ready\n');
for await (const line of readline.createInterface({input: process.stdin})) {
  const [name, ...args] = line.split(' ');
  try {
    if (!commands[name]) throw new Error('no such command: ' + name);
    const answer = await commands[name](...args);
    await tab.sync();
    process.stdout.write(('ok ' + answer).trimEnd() + '\n');
  } catch (error) {
    process.stdout.write('error ' + String(error.message).replace(/\s+/g, ' ') + '\n');
  }
}
await close();
