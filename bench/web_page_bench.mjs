// Measures the game's web page in headless Chromium against its floor, an
// empty GLUT program made into a page the same way, in one run: each page's
// size gzipped, the time from navigation to its first frame (the median of
// several loads, the two pages taking turns), the WebGL draws and shader
// programs of the main menu's first frame and of a game frame showing all
// three pictures, and the time the game's page keeps the browser busy while
// its main menu waits.
// Usage: node web_page_bench.mjs GAME_PAGE FLOOR_PAGE [LOADS]
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';

const [gamePage, floorPage, loadsArgument] = process.argv.slice(2);
const LOADS = +(loadsArgument || 15);
const SIZE_GOAL_KB = 100;
const FIRST_FRAME_GOAL = 1.3;
const MAIN_MENU_DRAWS_GOAL = 10;
const PROGRAMS_GOAL = 2;
const IDLE_SECONDS = 3;

// The first frame is on the screen at the first animation frame after the
// page first clears its canvas. The page's WebGL calls are counted as they
// are made: the draws and the programs linked until the first frame shows,
// and, for each frame since its clear, the draws and the textures bound.
function watchFirstFrame() {
  const gl = WebGLRenderingContext.prototype;
  const counts = window.webglCounts = {
    draws: 0, programs: 0, frameDraws: 0, frameTextures: new Set(),
  };
  const wrap = (name, count) => {
    const call = gl[name];
    gl[name] = function(...args) {
      count(...args);
      return call.apply(this, args);
    };
  };
  // When each step towards the first frame is over, from the navigation's
  // start: the context made, the pictures uploaded, the first frame begun
  // (its clear) and drawn.
  const steps = window.firstFrameSteps = {};
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function(...args) {
    const context = getContext.apply(this, args);
    steps.context ??= performance.now();
    return context;
  };
  const texImage2D = gl.texImage2D;
  gl.texImage2D = function(...args) {
    const result = texImage2D.apply(this, args);
    if (steps.begun === undefined) steps.pictures = performance.now();
    return result;
  };
  for (const draw of ['drawArrays', 'drawElements']) {
    const call = gl[draw];
    gl[draw] = function(...args) {
      const result = call.apply(this, args);
      steps.drawn ??= performance.now();
      return result;
    };
  }
  wrap('clear', () => {
    steps.begun ??= performance.now();
    counts.frameDraws = 0;
    counts.frameTextures = new Set();
    if (window.firstFrameAt === undefined) {
      window.firstFrameAt = null;
      requestAnimationFrame(() => {
        window.firstFrameAt = performance.now();
        window.firstFrameCounts = {draws: counts.draws, programs: counts.programs};
      });
    }
  });
  for (const draw of ['drawArrays', 'drawElements']) {
    wrap(draw, () => {
      ++counts.draws;
      ++counts.frameDraws;
    });
  }
  wrap('linkProgram', () => ++counts.programs);
  wrap('bindTexture', (target, texture) => {
    if (texture) counts.frameTextures.add(texture);
  });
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
  const steps = await page.evaluate(() => {
    const navigation = performance.getEntriesByType('navigation')[0];
    const steps = window.firstFrameSteps;
    return {
      'page read': navigation.responseEnd,
      'page parsed, its scripts run': navigation.domInteractive,
      'WebGL context made': steps.context,
      'pictures uploaded': steps.pictures ?? steps.context,
      'first frame begun': steps.begun,
      'first frame drawn': steps.drawn ?? steps.begun,
      'first frame shown': window.firstFrameAt,
    };
  });
  return {page, ms, steps};
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const times = {game: [], floor: []};
const stepTimes = {game: {}, floor: {}};
// One load of each first, to warm the browser's caches for both alike.
for (let load = 0; load <= LOADS; ++load) {
  for (const [name, file] of [['floor', floorPage], ['game', gamePage]]) {
    const {page, ms, steps} = await firstFrame(file);
    if (load > 0) {
      times[name].push(ms);
      for (const [step, at] of Object.entries(steps)) (stepTimes[name][step] ??= []).push(at);
    }
    await page.close();
  }
}

// The game's main menu, left alone: the browser's main thread should sleep.
const {page} = await firstFrame(gamePage);
const mainMenu = await page.evaluate(() => window.firstFrameCounts);
await new Promise((resolve) => setTimeout(resolve, 500));
const before = await page.metrics();
await new Promise((resolve) => setTimeout(resolve, IDLE_SECONDS * 1000));
const after = await page.metrics();
const busyMsPerSecond = (after.TaskDuration - before.TaskDuration) * 1000 / IDLE_SECONDS;

// A game of two people in pictures: A's cross and B's ring beside the empty
// cells, all three pictures in one frame.
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
await page.keyboard.press('1');
await pause(300);
const canvas = await (await page.$('#canvas')).boundingBox();
for (const [column, row] of [[0, 0], [1, 1]]) {
  await page.mouse.click(canvas.x + (column + 1.5) * canvas.width / 5,
                         canvas.y + (row + 1.5) * canvas.height / 5);
  await pause(300);
}
const gameFrame = await page.evaluate(() => ({
  draws: window.webglCounts.frameDraws,
  textures: window.webglCounts.frameTextures.size,
  programs: window.webglCounts.programs,
}));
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
console.log(`main menu, first frame: ${mainMenu.draws} WebGL draws, ${
    mainMenu.programs} shader programs (goal: at most ${MAIN_MENU_DRAWS_GOAL} and ${
    PROGRAMS_GOAL}): ${verdict(mainMenu.draws <= MAIN_MENU_DRAWS_GOAL &&
                               mainMenu.programs <= PROGRAMS_GOAL)}`);
console.log(`game frame, pictures: ${gameFrame.draws} WebGL draws, ${
    gameFrame.textures} textures shown, ${gameFrame.programs} shader programs since the page ${
    ''}opened (goal: at most one draw a texture, plus one): ${
    verdict(gameFrame.textures === 3 && gameFrame.draws <= gameFrame.textures + 1)}`);
// Where the first frame's time goes: each step's median time from the
// navigation's start, and what it adds over the step before, for each page.
// The program may start before the page is parsed to its end, and then that
// step's own time is negative.
console.log(`the way to the first frame, medians of ${LOADS} (ms from the navigation's start, ${
    ''}and each step's own):`);
let previous = {game: 0, floor: 0};
const ms = (value) => value.toFixed(1).padStart(6);
for (const step of Object.keys(stepTimes.game)) {
  const at = {game: median(stepTimes.game[step]), floor: median(stepTimes.floor[step])};
  console.log(`  ${step.padEnd(30)} game ${ms(at.game)} (${ms(at.game - previous.game)})   ${
      ''}floor ${ms(at.floor)} (${ms(at.floor - previous.floor)})`);
  previous = at;
}
console.log(`main menu waiting:    the browser busy ${busyMsPerSecond.toFixed(1)} ms a second`);
