// Plays the game's web page in Debian's Chromium, headless, for the web tests:
// it takes one command a line on its standard input and answers each with one
// line, "ok" and what was asked for, or "error" and why. It ends the browser,
// and the web server if it started one, when its input ends.
//
// Usage: node browser_driver.mjs PAGE file|http WIDTH HEIGHT touch|mouse OUTPUT_FILE
//   PAGE is opened from disk, or served on 127.0.0.1 from its folder; the
//   viewport is WIDTH x HEIGHT CSS pixels, with a touch screen or a mouse;
//   what the game prints goes to OUTPUT_FILE, a line each.
//
// Positions are the canvas's own pixels from its top-left corner, whatever
// size the page shows it at.
//   shot FILE           the canvas as PNG, at its own size, menus hidden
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
//   menu-place          the top-left corner of the menu opened last, in the
//                       canvas's pixels: "X Y"
//   menu-close          a click on the canvas beside the menu
//   ended               the status the game ended with, or "running"
//   canvas              the canvas's place in the viewport, in CSS pixels,
//                       and the viewport's width
//   errors              how many errors the page has thrown or logged on the
//                       console (a failed request among them)
//   said                what the page's live region holds: its sentences,
//                       each "N:sentence", N counting all said, joined by "|"
//   focused             what has the keyboard's focus: "canvas", "restart",
//                       "menuitem LABEL", or the element's tag
//   ax                  the accessibility tree's live region and board grid,
//                       as Chromium gives them to screen readers:
//                       "live=POLITENESS:TEXT" then, if there is a grid,
//                       "|grid=NAME:CELL;CELL;..." with "*" after the
//                       selected cell's name; then
//                       "|app=NAME:HASPOPUP:EXPANDED", the canvas
//   pointer-events      how many mouse and touch events the page has seen
//   scrolled            how far the page is scrolled down, in CSS pixels
//   title               the page's title
//   restart             the ended page's button to play again, then waits
//                       for the game's canvas
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import readline from 'node:readline';
import puppeteer from 'puppeteer-core';

const [pagePath, openMode, width, height, pointer, outputFile] = process.argv.slice(2);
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

const page_ = path.resolve(pagePath);
const server = openMode == 'http' ? await serve(path.dirname(page_)) : null;
const url = server ? `http://127.0.0.1:${server.address().port}/${path.basename(page_)}`
                   : 'file://' + page_;

const browser = await puppeteer.launch({
  executablePath: '/usr/bin/chromium',
  headless: true,
  // Talking through a pipe, the browser ends with this program, however it ends.
  pipe: true,
  args: [
    '--no-sandbox', '--enable-unsafe-swiftshader', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-gpu',
  ],
});
const page = await browser.newPage();
const touch = pointer == 'touch';
await page.setViewport({width: +width, height: +height, hasTouch: touch, isMobile: touch});
fs.writeFileSync(outputFile, '');
let errors = 0;
function countError(what) {
  errors += 1;
  process.stderr.write(what + '\n');
}
page.on('console', (message) => {
  if (message.type() == 'log') fs.appendFileSync(outputFile, message.text() + '\n');
  if (message.type() == 'error') countError('console error: ' + message.text());
});
page.on('pageerror', (error) => countError('page error: ' + error.message));
// What the browser itself logs, such as a request that failed.
const devtools = await page.createCDPSession();
await devtools.send('Log.enable');
devtools.on('Log.entryAdded', ({entry}) => {
  if (entry.level == 'error') countError('logged error: ' + entry.text + ' ' + (entry.url || ''));
});
await devtools.send('Accessibility.enable');
// Every mouse and touch event the page sees, whoever makes it.
await page.evaluateOnNewDocument(() => {
  window.pointerEventsSeen = 0;
  ['mousedown', 'mouseup', 'mousemove', 'click', 'wheel', 'touchstart', 'touchend', 'touchmove']
    .forEach((type) => window.addEventListener(type, () => {
      window.pointerEventsSeen += 1;
    }, true));
});
await page.goto(url);
await page.waitForSelector('#canvas');

async function canvasBox() {
  return page.$eval('#canvas', (canvas) => {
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
  return page.$$eval('.glut-menu', (menus, n) => {
    const entry = menus.at(-1).children[n];
    const box = entry.getBoundingClientRect();
    return {x: box.x + box.width / 2, y: box.y + box.height / 2, label: entry.textContent};
  }, +n);
}

// Resting on an entry opens its submenu, and so does a tap.
async function reach(entry, by) {
  if (by == 'touch') {
    await page.touchscreen.tap(entry.x, entry.y);
  } else {
    await page.mouse.move(entry.x, entry.y);
  }
}

async function waitForMenus(count) {
  await page.waitForFunction((n) => document.querySelectorAll('.glut-menu').length == n,
                             {timeout: PATIENCE_MS}, count);
}

const commands = {
  async shot(file) {
    const hiding = await page.addStyleTag({content: '.glut-menu { visibility: hidden; }'});
    await commands['shot-with-menus'](file);
    await hiding.evaluate((style) => style.remove());
    return '';
  },
  async 'shot-with-menus'(file) {
    // Rendered at the scale that gives the canvas its own size in pixels.
    await page.screenshot({path: file, clip: await canvasBox()});
    return '';
  },
  async 'page-shot'(file) {
    await page.screenshot({path: file});
    return '';
  },
  async click(x, y, button) {
    const point = await pointOf(x, y);
    await page.mouse.click(point.x, point.y, {button: button == '2' ? 'right' : 'left'});
    return '';
  },
  async clicks(...points) {
    for (let i = 0; i + 1 < points.length; i += 2) {
      const point = await pointOf(points[i], points[i + 1]);
      await page.mouse.click(point.x, point.y);
    }
    return '';
  },
  async key(name, shift) {
    if (shift == '1') await page.keyboard.down('Shift');
    await page.keyboard.press(name);
    if (shift == '1') await page.keyboard.up('Shift');
    return '';
  },
  async tap(x, y) {
    const point = await pointOf(x, y);
    await page.touchscreen.tap(point.x, point.y);
    return '';
  },
  async press(x, y) {
    const point = await pointOf(x, y);
    await page.touchscreen.touchStart(point.x, point.y);
    await new Promise((resolve) => setTimeout(resolve, LONG_PRESS_MS));
    await page.touchscreen.touchEnd();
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
      await page.touchscreen.tap(entry.x, entry.y);
    } else {
      await page.mouse.move(entry.x, entry.y);
      await page.mouse.click(entry.x, entry.y);
    }
    await waitForMenus(0);
    return entry.label;
  },
  async menus() {
    return page.$$eval('.glut-menu', (menus) => String(menus.length));
  },
  async 'menu-place'() {
    const box = await canvasBox();
    const corner = await page.$$eval('.glut-menu', (menus) => {
      const place = menus.at(-1).getBoundingClientRect();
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
    return page.$eval('#ended', (ended) => ended.hidden ? 'running' : ended.dataset.status);
  },
  async canvas() {
    const box = await canvasBox();
    const viewport = await page.evaluate(() => document.documentElement.clientWidth);
    return [box.x, box.y, box.width, box.height, viewport].join(' ');
  },
  async errors() {
    return String(errors);
  },
  async said() {
    return page.$$eval('#vida-announcements p',
                       (sentences) => sentences.map((p) => p.dataset.said + ':' + p.textContent)
                                               .join('|'));
  },
  async focused() {
    return page.evaluate(() => {
      const focused = document.activeElement;
      if (!focused) return 'nothing';
      if (focused.getAttribute('role') == 'menuitem') return 'menuitem ' + focused.textContent;
      return focused.id || focused.tagName.toLowerCase();
    });
  },
  async ax() {
    const {nodes} = await devtools.send('Accessibility.getFullAXTree');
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
    return answer;
  },
  async scrolled() {
    return String(await page.evaluate(() => window.scrollY));
  },
  async 'pointer-events'() {
    return String(await page.evaluate(() => window.pointerEventsSeen));
  },
  async title() {
    return page.title();
  },
  async restart() {
    await Promise.all([page.waitForNavigation(), page.click('#restart')]);
    await page.waitForSelector('#canvas');
    return '';
  },
};

process.stdout.write('ready\n');
for await (const line of readline.createInterface({input: process.stdin})) {
  const [name, ...args] = line.split(' ');
  try {
    if (!commands[name]) throw new Error('no such command: ' + name);
    process.stdout.write(('ok ' + await commands[name](...args)).trimEnd() + '\n');
  } catch (error) {
    process.stdout.write('error ' + String(error.message).replace(/\s+/g, ' ') + '\n');
  }
}
await browser.close();
if (server) server.close();
