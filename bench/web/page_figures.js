// Figures of the page (build/web) in the machine's headless Chromium, for
// bench/README.md: the download, compressed as a server would send it; the
// time from the start of the page's load to the splash's first frame and to
// the main menu; and the frame time while riding. Measured, never asserted.
//   NODE_PATH=... node page_figures.js WEB_DIR CHROMIUM [RUNS]
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { servePage } = require('../../tests/web/browser/serve_page.js');
const { chromium } = require('playwright-core');

const [webDir, executablePath, runsText] = process.argv.slice(2);
const runs = Number(runsText || 3);
const kFiles = ['index.html', 'crust-courier.js', 'crust-courier.wasm', 'crust-courier.data'];


const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const mib = (bytes) => (bytes / 1048576).toFixed(2) + ' MiB';

function downloadSizes() {
  let raw = 0, gzip = 0;
  for (const name of kFiles) {
    const bytes = fs.readFileSync(path.join(webDir, name));
    const packed = zlib.gzipSync(bytes, { level: 9 }).length;
    console.log(`  ${name}: ${mib(bytes.length)}, gzip -9 ${mib(packed)}`);
    raw += bytes.length;
    gzip += packed;
  }
  console.log(`download: ${mib(raw)}, gzip -9 ${mib(gzip)}`);
}

async function touch(page, cdp, fx, fy) {
  const size = page.viewportSize();
  const point = { x: Math.round(fx * size.width), y: Math.round(fy * size.height) };
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
  await page.waitForTimeout(100);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

// One fresh load (no cache, no saved progress): the splash's app-open ad is
// closed as soon as it shows, as a player in a hurry would.
async function loadOnce(browser, url) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 }, hasTouch: true });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await page.goto(url);
  await page.waitForFunction(() => window.crustCourierFirstFrame, null, { timeout: 120000, polling: 50 });
  while (await page.evaluate(() => window.crustCourierScene) !== '_MainMenu') {
    await touch(page, cdp, 0.5, 0.87);
    await page.waitForTimeout(150);
  }
  const marks = await page.evaluate(() => ({ first: window.crustCourierFirstFrame,
                                             menu: window.crustCourierScenes.find(([name]) => name === '_MainMenu')[1] }));
  await context.close();
  return marks;
}

// The level with the throttle held: frame intervals of the page's animation
// frames, which the game draws one of each.
async function ride(browser, url) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await context.newPage();
  await page.goto(url + '?scene=_GamePlay');
  await page.waitForFunction(() => window.crustCourierFirstFrame, null, { timeout: 120000 });
  await page.waitForTimeout(3000);
  await page.mouse.click(Math.round(0.705 * 1280), Math.round(0.77 * 720));  // the objective's "Let's go"
  await page.waitForTimeout(1000);
  await page.keyboard.down('ArrowUp');
  const intervals = await page.evaluate(() => new Promise((resolve) => {
    const times = [];
    const step = (now) => {
      times.push(now);
      if (now - times[0] < 10000) requestAnimationFrame(step);
      else resolve(times.slice(1).map((t, i) => t - times[i]));
    };
    requestAnimationFrame(step);
  }));
  // What the ride looked like at its end, beside the figures.
  await page.screenshot({ path: path.join(webDir, '..', 'web-bench', 'riding.png') });
  await page.keyboard.up('ArrowUp');
  await context.close();
  return intervals;
}

async function main() {
  downloadSizes();
  const server = await servePage(webDir);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await chromium.launch({
    executablePath,
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  try {
    const loads = [];
    for (let i = 0; i < runs; ++i) loads.push(await loadOnce(browser, url));
    console.log(`load to the splash's first frame: median ${median(loads.map((l) => l.first)).toFixed(0)} ms ` +
                `(${loads.map((l) => l.first.toFixed(0)).join(', ')})`);
    console.log(`load to the main menu: median ${median(loads.map((l) => l.menu)).toFixed(0)} ms ` +
                `(${loads.map((l) => l.menu.toFixed(0)).join(', ')})`);
    const intervals = await ride(browser, url);
    const sorted = [...intervals].sort((a, b) => a - b);
    const mean = intervals.reduce((a, b) => a + b, 0) / intervals.length;
    console.log(`riding: ${intervals.length} frames in 10 s, frame time median ${median(intervals).toFixed(1)} ms, ` +
                `mean ${mean.toFixed(1)} ms, 95th percentile ${sorted[Math.floor(sorted.length * 0.95)].toFixed(1)} ms`);
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((error) => {
  console.error('page figures: ' + error.message);
  process.exit(1);
});
