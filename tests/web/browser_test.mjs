// The web build in a real browser: headless Chromium (the system's) driven by playwright-core.
//   node tests/web/browser_test.mjs --site DIR --out DIR [--desktop-report FILE]
//       [--chromium PATH] [--playwright DIR]
// Loads the page at 1280x720 and at a phone's 844x390 with touch, taps through the menus to a
// kick-off, plays an autoplay match to full time twice with one seed, and checks: a WebGL 2
// context, no page errors, the same report on both loads, pictures that are not blank and show
// their labels, two fingers on the stick and a button at once, QUIT and a restart, the
// preference store kept across a reload, and the page working offline once its service worker
// is in. Screenshots go to --out; the match's frame rate and the comparison of the report with
// the desktop's are printed.
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { serve } from "../../scripts/web-serve.mjs";
import { decodePng } from "./png.mjs";

const options = { chromium: "/usr/bin/chromium", playwright: "build/web-node/node_modules" };
for (let i = 2; i < process.argv.length; i += 2)
  options[process.argv[i].replace(/^--/, "").replace(/-(.)/g, (_, c) => c.toUpperCase())] =
    process.argv[i + 1];
if (!options.site || !options.out) {
  console.error("usage: browser_test.mjs --site DIR --out DIR [--desktop-report FILE]");
  process.exit(2);
}
mkdirSync(options.out, { recursive: true });
const { chromium } = await import(
  pathToFileURL(resolve(options.playwright, "playwright-core/index.mjs")).href);

const failures = [];
const check = (ok, what) => {
  console.log(`${ok ? "ok  " : "FAIL"} ${what}`);
  if (!ok) failures.push(what);
  return ok;
};

const server = await serve(options.site);
const base = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({
  executablePath: options.chromium,
  // SwiftShader gives WebGL 2 without a GPU; root needs no sandbox in a container.
  args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--no-sandbox"],
});

// A page that records its errors: uncaught exceptions and console errors.
async function openPage(context) {
  const page = await context.newPage();
  page.errors = [];
  page.on("pageerror", (e) => page.errors.push(e.message));
  page.on("console", (m) => {
    if (m.type() === "error") page.errors.push(m.text());
  });
  return page;
}

// The UI commands the last picture drew (window coordinates, CSS pixels).
async function drawnUi(page) {
  return JSON.parse(await page.evaluate(() =>
    typeof Module !== "undefined" && Module.calledRun ? Module.ccall("football_drawn_ui", "string")
                                                       : "[]"));
}

// A label that is on screen and has stopped moving (the menus slide in): the same place in two
// reads a quarter of a second apart, inside the viewport. `except` skips a place already used
// (the title and the main menu both have a PLAY).
async function waitForText(page, text, seconds = 60, except = null) {
  const end = Date.now() + seconds * 1000;
  const view = page.viewportSize();
  const same = (a, b) => a && b && Math.abs(a.x - b.x) < 0.5 && Math.abs(a.y - b.y) < 0.5;
  let last = null;
  while (Date.now() < end) {
    const hit = (await drawnUi(page)).find((c) => c.kind === "text" && c.text === text &&
                                               c.x >= 0 && c.y >= 0 && c.x + c.w <= view.width &&
                                               c.y + c.h <= view.height && !same(c, except));
    if (hit && same(hit, last)) return hit;
    last = hit || null;
    await page.waitForTimeout(250);
  }
  return null;
}

// A picture is blank when one colour covers nearly all of it.
function blank(picture) {
  const counts = new Map();
  const n = picture.width * picture.height;
  for (let i = 0; i < n; i += 7) {
    const o = i * 4;
    const key = (picture.pixels[o] >> 3) << 10 | (picture.pixels[o + 1] >> 3) << 5 |
                picture.pixels[o + 2] >> 3;
    counts.set(key, (counts.get(key) || 0) + 1);
  }
  return Math.max(...counts.values()) > 0.97 * (n / 7) || counts.size < 16;
}

// Labels the UI drew that the picture does not show: no pixel near the label's colour inside
// its box. Only whole, opaque labels that nothing drawn later covers are judged.
function missingLabels(picture, commands, scale) {
  const missing = [];
  let clips = 0;
  commands.forEach((c, index) => {
    if (c.kind === "push-clip") ++clips;
    if (c.kind === "pop-clip") clips = Math.max(0, clips - 1);
    if (c.kind !== "text" || clips > 0 || !c.text.trim() || c.color[3] < 0.95) return;
    const x0 = Math.round(c.x * scale), y0 = Math.round(c.y * scale);
    const x1 = Math.round((c.x + c.w) * scale), y1 = Math.round((c.y + c.h) * scale);
    if (x0 < 0 || y0 < 0 || x1 > picture.width || y1 > picture.height || x1 - x0 < 4) return;
    const cx = c.x + c.w / 2, cy = c.y + c.h / 2;
    const covered = commands.slice(index + 1).some((d) =>
      (d.kind === "rect" || d.kind === "image") && d.color[3] > 0.5 && cx >= d.x &&
      cx < d.x + d.w && cy >= d.y && cy < d.y + d.h);
    if (covered) return;
    const want = c.color.slice(0, 3).map((v) => v * 255);
    let hits = 0;
    for (let y = y0; y < y1 && hits < 6; ++y)
      for (let x = x0; x < x1; ++x) {
        const o = (y * picture.width + x) * 4;
        const d = Math.abs(picture.pixels[o] - want[0]) + Math.abs(picture.pixels[o + 1] - want[1]) +
                  Math.abs(picture.pixels[o + 2] - want[2]);
        if (d < 80 && ++hits >= 6) break;
      }
    if (hits < 6) missing.push(c.text);
  });
  return missing;
}

// Takes a screenshot and judges it: not blank, every label there. The UI is read before and
// after, and only labels in both (same text, same place) are judged.
async function shoot(page, name, scale) {
  const before = await drawnUi(page);
  const png = await page.screenshot({ path: join(options.out, name) });
  const after = await drawnUi(page);
  const key = (c) => `${c.kind}|${c.text}|${Math.round(c.x)}|${Math.round(c.y)}`;
  const stable = new Set(before.map(key));
  const commands = after.filter((c) => c.kind !== "text" || stable.has(key(c)));
  const picture = decodePng(png);
  const missing = missingLabels(picture, commands, scale);
  const labels = commands.filter((c) => c.kind === "text").length;
  check(!blank(picture), `${name}: not blank`);
  check(labels > 0 && missing.length === 0,
        `${name}: ${labels} labels drawn` + (missing.length ? `, missing: ${missing}` : ""));
}

// Taps (or clicks) a label once it has settled; gives where it was, or null.
async function tap(page, label, touch, except = null) {
  const c = await waitForText(page, label, 60, except);
  if (!check(c !== null, `"${label}" on screen`)) return null;
  const x = c.x + c.w / 2, y = c.y + c.h / 2;
  if (touch) await page.touchscreen.tap(x, y);
  else await page.mouse.click(x, y);
  return c;
}

// Two fingers at once: one holds the joystick pushed right while the other presses PASS. The
// stick's knob (the small light square over its base, lower left) must move and stay moved while
// the button shows its press.
async function twoFingers(page, size) {
  const view = page.viewportSize();
  const squares = (ui) => ui.filter((c) => c.kind === "rect" && c.x < view.width / 3 &&
                                         c.y > view.height / 2 && Math.abs(c.w - c.h) < 1);
  const knobOf = (ui) => squares(ui).sort((a, b) => a.w - b.w)[0];
  const before = await drawnUi(page);
  const base = squares(before).sort((a, b) => b.w - a.w)[0];
  const knob = knobOf(before);
  const pass = before.find((c) => c.kind === "text" && c.text === "PASS");
  if (!check(base && knob && pass && knob !== base, `${size}: the joystick and PASS are drawn`))
    return;
  const cdp = await page.context().newCDPSession(page);
  const touch = (type, points) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });
  const stick = { x: base.x + base.w / 2, y: base.y + base.h / 2, id: 1 };
  const pushed = { ...stick, x: stick.x + base.w / 2 };
  const finger = { x: pass.x + pass.w / 2, y: pass.y + pass.h / 2, id: 2 };
  await touch("touchStart", [stick]);
  await page.waitForTimeout(300);
  await touch("touchMove", [pushed]);
  await page.waitForTimeout(500);
  const held = knobOf(await drawnUi(page));
  await touch("touchStart", [pushed, finger]);
  await page.waitForTimeout(300);
  const both = await drawnUi(page);
  const knobBoth = knobOf(both);
  // Pressing PASS may turn the button into another (the ball has gone): whatever label sits
  // under the second finger must show the press.
  const passBoth = both.find((c) => c.kind === "text" && finger.x >= c.x &&
                                    finger.x < c.x + c.w && finger.y >= c.y &&
                                    finger.y < c.y + c.h);
  await touch("touchEnd", []);
  check(held && held.x > knob.x + 10 && knobBoth && Math.abs(knobBoth.x - held.x) < 2 &&
        passBoth && passBoth.color[0] < 0.95,
        `${size}: two fingers at once: the stick held right (knob ${knob.x.toFixed(0)} -> ` +
        `${held ? held.x.toFixed(0) : "?"} -> ${knobBoth ? knobBoth.x.toFixed(0) : "?"}) ` +
        `while the button under the other finger is pressed ` +
        `(${passBoth ? `${passBoth.text} at ${passBoth.color[0]}` : "no label"})`);
}

// A person's way to a match: title PLAY, the main menu's PLAY, FRIENDLY, KICK OFF; then the
// match with its HUD on screen.
async function playByHand(page, size, scale, touch) {
  const title = await tap(page, "PLAY", touch);
  if (!title) return;
  if (!(await tap(page, "PLAY", touch, title)) || !(await tap(page, "FRIENDLY", touch))) return;
  await waitForText(page, "KICK OFF");
  await shoot(page, `friendly-${size}.png`, scale);
  if (!(await tap(page, "KICK OFF", touch))) return;
  const clock = await page.waitForFunction(() => JSON.parse(
    Module.ccall("football_drawn_ui", "string")).some(
      (c) => c.kind === "text" && /^\d+:\d\d$/.test(c.text)), null, { timeout: 120000 })
    .then(() => true, () => false);
  check(clock, `${size}: the match started (the clock is drawn)`);
  await page.waitForTimeout(3000);
  await shoot(page, `match-${size}.png`, scale);
  if (touch) await twoFingers(page, size);
  // The game's loop runs in the page's animation frames: their rate is its frame rate. Printed
  // for the record, never judged (the machine's load decides it).
  const fps = await page.evaluate(() => new Promise((done) => {
    let frames = 0;
    const start = performance.now();
    const count = (now) => {
      ++frames;
      if (now - start < 5000) requestAnimationFrame(count);
      else done(frames / ((now - start) / 1000));
    };
    requestAnimationFrame(count);
  }));
  console.log(`     ${size}: ${fps.toFixed(1)} frames per second in the match`);
}

async function readStore(page) {
  return page.evaluate(() => {
    try {
      return FS.readFile("/data/preferences.json", { encoding: "utf8" });
    } catch (e) {
      return null;
    }
  });
}

// Waits for the game's copy of its data folder to IndexedDB to finish.
async function storeCopied(page) {
  await page.waitForFunction(() => !Module.footballCopy || !Module.footballCopy.busy,
                             null, { timeout: 30000 });
}

async function autoplay(page, seed) {
  const started = Date.now();
  await page.goto(`${base}?autoplay&seed=${seed}&fast-forward&msaa=0`);
  for (;;) {
    const end = await page.evaluate(() => window.footballEnd || null);
    if (end) return { ...end, seconds: (Date.now() - started) / 1000 };
    if (Date.now() - started > 600000) return { code: -1, report: null, seconds: 600 };
    await page.waitForTimeout(500);
  }
}

try {
  // 1. Desktop size, mouse: the autoplay match, twice with one seed, then the store and the
  // offline page.
  {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    const page = await openPage(context);
    await page.goto(base);
    check(await waitForText(page, "PLAY") !== null, "1280x720: the title is up");
    check(await page.evaluate(() => Module.ctx instanceof WebGL2RenderingContext),
          "1280x720: a WebGL 2 context");
    await shoot(page, "title-1280x720.png", 1);

    const first = await autoplay(page, 1);
    check(first.code === 0 && first.report !== null,
          `autoplay seed 1 reached its end (code ${first.code}) in ${first.seconds} s`);
    let report = null;
    try {
      report = JSON.parse(first.report);
    } catch (e) {
      // checked below
    }
    const match = report && report.matches && report.matches[0];
    check(match && match.halves === 2, `the match went to full time with two halves`);
    if (match) console.log(`     ${match.home} ${match.score[0]}-${match.score[1]} ${match.away}, ` +
                           `${match.frames} frames`);
    writeFileSync(join(options.out, "report-seed-1.json"), first.report || "");
    await storeCopied(page);
    const stored = await readStore(page);
    check(stored !== null && stored.includes("PlayTime"), "the match's store was saved");

    const second = await autoplay(page, 1);
    check(second.report === first.report, `a second load with seed 1 gave the same report`);
    if (options.desktopReport) {
      const desktop = readFileSync(options.desktopReport, "utf8");
      console.log(desktop.trim() === (first.report || "").trim()
                  ? "     the report is the desktop's for seed 1"
                  : "     the report differs from the desktop's for seed 1 (see the note)");
    }

    // The store survives a reload: the title scene does not write it.
    await storeCopied(page);
    const beforeReload = await readStore(page);
    await page.goto(base);
    await waitForText(page, "PLAY");
    check(beforeReload !== null && (await readStore(page)) === beforeReload,
          "the preference store is kept across a reload");

    // Offline, once the service worker has the build.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await context.setOffline(true);
    await page.goto(base);
    check(await waitForText(page, "PLAY") !== null, "the page starts offline");
    await context.setOffline(false);
    await playByHand(page, "1280x720", 1, false);
    check(page.errors.length === 0, `1280x720: no page errors ${page.errors.slice(0, 3)}`);
    await context.close();
  }

  // 2. A phone held sideways: touch through title, friendly, kick-off.
  {
    const context = await browser.newContext({
      viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, hasTouch: true,
      isMobile: true,
    });
    const page = await openPage(context);
    await page.goto(base);
    check(await waitForText(page, "PLAY") !== null, "844x390: the title is up");
    check(await page.evaluate(() => {
      const c = document.getElementById("canvas");
      return c.width === 844 * devicePixelRatio && c.height === 390 * devicePixelRatio;
    }), "844x390: the canvas fills the screen at the device's pixel ratio");
    await shoot(page, "title-844x390.png", 2);
    await playByHand(page, "844x390", 2, true);
    // Turning the phone: the canvas follows.
    await page.setViewportSize({ width: 390, height: 844 });
    await page.waitForTimeout(1000);
    check(await page.evaluate(() => document.getElementById("canvas").height ===
                                    844 * devicePixelRatio), "the canvas follows a rotation");
    // QUIT (and YES) leaves a page that says so, and a tap brings the title back.
    await page.setViewportSize({ width: 844, height: 390 });
    await page.goto(base);
    if (await tap(page, "QUIT", true) && await tap(page, "YES", true)) {
      const closed = await page.waitForFunction(
        () => document.getElementById("status").textContent.includes("Tap to play again"), null,
        { timeout: 30000 }).then(() => true, () => false);
      check(closed, "QUIT leaves a page that says the game is closed");
      await Promise.all([page.waitForNavigation(), page.touchscreen.tap(422, 195)]);
      check(await waitForText(page, "PLAY") !== null, "a tap after QUIT starts the game again");
    }
    check(page.errors.length === 0, `844x390: no page errors ${page.errors.slice(0, 3)}`);
    await context.close();
  }
} catch (e) {
  check(false, `the test ran through: ${e.stack || e}`);
} finally {
  await browser.close();
  server.close();
}
console.log(failures.length ? `${failures.length} checks failed` : "all browser checks passed");
process.exit(failures.length ? 1 : 0);
