// The page in Chromium or Firefox, through puppeteer-core: Chromium over the
// DevTools protocol, Firefox over WebDriver BiDi. Both report the page's
// console and its uncaught errors themselves.
import puppeteer from 'puppeteer-core';

const CHROMIUM_ARGS = [
  '--no-sandbox', '--enable-unsafe-swiftshader', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-gpu',
];

// engine: 'chromium' or 'firefox'; executable: its program. Firefox draws
// WebGL only with an X display, which the caller gives it in DISPLAY.
export async function openPuppeteerTab(engine, executable, {width, height, touch}, seen) {
  const firefox = engine == 'firefox';
  const browser = await puppeteer.launch(firefox ? {
    browser: 'firefox',
    executablePath: executable,
    headless: true,
    // Touch actions become real touch events, as on a phone.
    extraPrefsFirefox: touch ? {'dom.w3c_touch_events.enabled': 1} : {},
  } : {
    executablePath: executable,
    headless: true,
    // Talking through a pipe, the browser ends with this program, however it ends.
    pipe: true,
    args: CHROMIUM_ARGS,
  });
  const page = await browser.newPage();
  // BiDi sets the viewport's size alone; Firefox takes touches by its preference.
  await page.setViewport(firefox ? {width, height}
                                 : {width, height, hasTouch: touch, isMobile: touch});
  page.on('console', (message) => {
    if (message.type() == 'log') seen.line(message.text());
    if (message.type() == 'error') seen.error(message.text());
  });
  page.on('pageerror', (error) => seen.error(error.message));
  // Chromium also says what it logs itself, such as a request that failed,
  // and gives the accessibility tree a screen reader reads.
  const devtools = firefox ? null : await page.createCDPSession();
  if (devtools) {
    await devtools.send('Log.enable');
    devtools.on('Log.entryAdded', ({entry}) => {
      if (entry.level == 'error') seen.error('logged: ' + entry.text + ' ' + (entry.url || ''));
    });
    await devtools.send('Accessibility.enable');
  }
  // Every mouse and touch event the page sees, whoever makes it.
  await page.evaluateOnNewDocument(() => {
    window.pointerEventsSeen = 0;
    ['mousedown', 'mouseup', 'mousemove', 'click', 'wheel', 'touchstart', 'touchend', 'touchmove']
      .forEach((type) => window.addEventListener(type, () => {
        window.pointerEventsSeen += 1;
      }, true));
  });
  // Firefox's pointer takes whole CSS pixels, rounding a point to the
  // nearest: it is given the one the point lies in.
  const at = firefox ? (x, y) => [Math.floor(x), Math.floor(y)] : (x, y) => [x, y];

  return {
    goto: (url) => page.goto(url),
    evaluate: (fn, ...args) => page.evaluate(fn, ...args),
    // A rectangle of the viewport in CSS pixels, as PNG; Chromium renders it
    // at the scale given, Firefox at the page's own (BiDi has no scale).
    // Answers {png, keep}: keep, where given, is the rectangle of the
    // picture the shot was asked for.
    async screenshot({scale, ...box}) {
      return {png: await page.screenshot({clip: firefox ? box : {...box, scale}})};
    },
    screenshotOfViewport: async () => ({png: await page.screenshot()}),
    move: (x, y) => page.mouse.move(...at(x, y)),
    click: (x, y, button) => page.mouse.click(...at(x, y), {button}),
    async key(name, shift) {
      if (shift) await page.keyboard.down('Shift');
      await page.keyboard.press(name);
      if (shift) await page.keyboard.up('Shift');
    },
    async touch(x, y, holdMs) {
      if (!touch) throw new Error('the page was opened for a mouse, not a touch screen');
      if (!holdMs) {
        await page.touchscreen.tap(...at(x, y));
        return;
      }
      await page.touchscreen.touchStart(...at(x, y));
      await new Promise((resolve) => setTimeout(resolve, holdMs));
      await page.touchscreen.touchEnd();
    },
    accessibilityTree: devtools ?
      async () => (await devtools.send('Accessibility.getFullAXTree')).nodes : undefined,
    // Nothing is held back: the browser reports as it goes.
    async sync() {},
    close: () => browser.close(),
  };
}
