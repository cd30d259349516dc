// Measures the game's web page in headless Chromium against its floor, an
// empty GLUT program made into a page the same way, in one run: each page's
// size gzipped, the time from navigation to its first frame (the median of
// several loads, the two pages taking turns), and the time the game's page
// keeps the browser busy while its main menu waits.
// Usage: node web_page_bench.mjs GAME_PAGE FLOOR_PAGE [LOADS]
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';

const [gamePage, floorPage, loadsArgument] = process.argv.slice(2);
const LOADS = +(loadsArgument || 15);
const SIZE_GOAL_KB = 150;
const FIRST_FRAME_GOAL = 1.5;
const IDLE_SECONDS = 3;

// The first frame is on the screen at the first animation frame after the
// page first clears its canvas.
function watchFirstFrame() {
  const clear = WebGLRenderingContext.prototype.clear;
  WebGLRenderingContext.prototype.clear = function(mask) {
    if (window.firstFrameAt === undefined) {
      window.firstFrameAt = null;
      requestAnimationFrame(() => { window.firstFrameAt = performance.now(); });
    }
    return clear.call(this, mask);
  };
}

const browser = await puppeteer.launch({
  executablePath: '/usr/bin/chromium',
  headless: true,
  pipe: true,
  args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--disable-background-networking',
         '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-gpu'],
});

async function firstFrame(file) {
  const page = await browser.newPage();
  await page.setViewport({width: 800, height: 700});
  await page.evaluateOnNewDocument(watchFirstFrame);
  await page.goto('file://' + path.resolve(file));
  await page.waitForFunction(() => window.firstFrameAt, {timeout: 60000});
  const ms = await page.evaluate(() => window.firstFrameAt);
  return {page, ms};
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const times = {game: [], floor: []};
// One load of each first, to warm the browser's caches for both alike.
for (let load = 0; load <= LOADS; ++load) {
  for (const [name, file] of [['floor', floorPage], ['game', gamePage]]) {
    const {page, ms} = await firstFrame(file);
    if (load > 0) times[name].push(ms);
    await page.close();
  }
}

// The game's main menu, left alone: the browser's main thread should sleep.
const {page} = await firstFrame(gamePage);
await new Promise((resolve) => setTimeout(resolve, 500));
const before = await page.metrics();
await new Promise((resolve) => setTimeout(resolve, IDLE_SECONDS * 1000));
const after = await page.metrics();
const busyMsPerSecond = (after.TaskDuration - before.TaskDuration) * 1000 / IDLE_SECONDS;
await browser.close();

const gzippedKb = (file) => zlib.gzipSync(fs.readFileSync(file), {level: 9}).length / 1024;
const gameKb = gzippedKb(gamePage);
const ratio = median(times.game) / median(times.floor);
const verdict = (ok) => ok ? 'meets the goal' : 'MISSES the goal';
console.log(`page size, gzipped:   game ${gameKb.toFixed(1)} KB, floor ${
    gzippedKb(floorPage).toFixed(1)} KB (goal: game at most ${SIZE_GOAL_KB} KB): ${
    verdict(gameKb <= SIZE_GOAL_KB)}`);
console.log(`first frame, median of ${LOADS}: game ${median(times.game).toFixed(0)} ms, floor ${
    median(times.floor).toFixed(0)} ms, ${ratio.toFixed(2)} times the floor (goal: within ${
    FIRST_FRAME_GOAL}): ${verdict(ratio <= FIRST_FRAME_GOAL)}`);
console.log(`main menu waiting:    the browser busy ${busyMsPerSecond.toFixed(1)} ms a second`);
