// The page in headless Chromium: it loads, shows the splash, reaches the
// main menu, a touch on Play opens the mode screen, and saved progress
// survives a reload. Screenshots and the load timings are left in WORK_DIR.
//   node page_test.js WEB_DIR WORK_DIR CHROMIUM
const fs = require('fs');
const path = require('path');
const { chromium } = require('playwright-core');
const { servePage } = require('./serve_page.js');

const [webDir, workDir, executablePath] = process.argv.slice(2);


// A finger held for a few frames, as a player's tap is.
async function touch(page, cdp, fx, fy) {
  const size = page.viewportSize();
  const point = { x: Math.round(fx * size.width), y: Math.round(fy * size.height) };
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
  await page.waitForTimeout(150);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

// A fresh profile starts with nothing saved; after a reload the saved
// progress written meanwhile comes back from the browser's storage.
async function checkSavedProgressSurvivesAReload(page) {
  const before = await page.evaluate(() => Module.savedAtStart);
  if (before.length !== 0) throw new Error('a fresh profile already had saved files: ' + JSON.stringify(before));
  await page.waitForTimeout(1000);  // the last write-back settles
  await page.reload();
  await page.waitForFunction(() => window.crustCourierFirstFrame, null, { timeout: 120000 });
  const after = new Map(await page.evaluate(() => Module.savedAtStart));
  if (!(after.get('prefs.sqlite3') > 0)) {
    throw new Error('saved progress did not survive the reload: ' + JSON.stringify([...after]));
  }
  console.log('page: after a reload the save came back (' + [...after].map(([n, size]) => `${n} ${size} B`).join(', ') + ')');
}

async function main() {
  const server = await servePage(webDir);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await chromium.launch({
    executablePath,
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  try {
    const page = await browser.newPage({ viewport: { width: 1280, height: 720 }, hasTouch: true });
    page.on('pageerror', (error) => console.log('page error: ' + error.message));
    page.on('console', (line) => { if (line.type() === 'error') console.log('console: ' + line.text()); });
    const cdp = await page.context().newCDPSession(page);
    await page.goto(url);
    await page.waitForFunction(() => window.crustCourierFirstFrame, null, { timeout: 120000 });
    await page.screenshot({ path: path.join(workDir, 'splash.png') });
    // The splash's app-open ad waits for the player: "Continue to app".
    const deadline = Date.now() + 120000;
    while (await page.evaluate(() => window.crustCourierScene) !== '_MainMenu') {
      if (Date.now() > deadline) throw new Error('the main menu never came');
      await touch(page, cdp, 0.5, 0.87);
      await page.waitForTimeout(1000);
    }
    await page.waitForTimeout(1500);
    await page.screenshot({ path: path.join(workDir, 'main-menu.png') });
    await touch(page, cdp, 0.705, 0.49);  // Play
    await page.waitForTimeout(2500);
    await page.screenshot({ path: path.join(workDir, 'modes.png') });
    const marks = await page.evaluate(() => ({ firstFrameMs: window.crustCourierFirstFrame,
                                               scenes: window.crustCourierScenes }));
    await checkSavedProgressSurvivesAReload(page);
    fs.writeFileSync(path.join(workDir, 'timings.json'), JSON.stringify(marks, null, 2) + '\n');
    console.log('page: first frame ' + Math.round(marks.firstFrameMs) + ' ms after the page began loading; scenes ' +
                marks.scenes.map(([name, at]) => `${name} at ${Math.round(at)} ms`).join(', '));
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((error) => {
  console.log('page test failed: ' + error.message);
  process.exit(1);
});
