// Opens the browser edition in Chromium, Firefox or WebKit and plays it as a
// player does: waits for each question, types into whatever has focus,
// presses Enter, clicks or taps.
//
// WIBBLESNORT_BROWSER picks the engine (chromium, the default, firefox or
// webkit). Chromium and Firefox are driven by puppeteer-core, Chromium over
// its DevTools protocol and Firefox over WebDriver BiDi; WebKit is
// MiniBrowser, driven by WebKitWebDriver (selenium-webdriver) in an Xvfb
// display of its own.

import assert from "node:assert/strict";
import { execFileSync, spawn } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { createServer } from "node:http";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import puppeteer from "puppeteer-core";
import { Builder, Key } from "selenium-webdriver";

const buildDir = fileURLToPath(new URL("../../build-web/", import.meta.url));
export const pagePath =
  process.env.WIBBLESNORT_PAGE ?? join(buildDir, "wibblesnort.html");
const replayPath =
  process.env.WIBBLESNORT_REPLAY ?? join(buildDir, "web", "tests", "console_replay.js");

export const engineName = process.env.WIBBLESNORT_BROWSER || "chromium";

// How long the page may take to show what it owes before a test gives up.
const patience = 10_000;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Serves the page, and copies of it for a driver that cannot run a script
// before the page's own: /page.html?second=S has the clock frozen at S, and
// /screen.html?width=W&height=H&second=S shows it in a frame of that size.
// /unscripted.html is the page without its scripts, as a browser shows it
// with scripts off, and /unparsed.html the page as a browser sees it that
// cannot parse its own script. Every address asked for is noted in
// `requested`; `prelude`, a script, runs first in /page.html. `host` is the
// address it listens on, loopback unless given.
export async function servePage({ prelude: extra = "", host = "127.0.0.1" } = {}) {
  const html = readFileSync(pagePath, "utf8");
  const variants = {
    "/wibblesnort.html": html,
    "/unscripted.html": html.replace(/<script[^>]*>[\s\S]*?<\/script>/g, ""),
    // A syntax error of a newer edition of the language than the browser's.
    "/unparsed.html": html.replace('<script>\n"use strict";', '<script>\n"use strict"; new Syntax Error;'),
  };
  const requested = [];
  const server = createServer((request, response) => {
    requested.push(request.url);
    const url = new URL(request.url, "http://localhost");
    const second = url.searchParams.get("second");
    let body;
    if (variants[url.pathname]) {
      body = variants[url.pathname];
    } else if (url.pathname === "/page.html") {
      // Errors noted for the tests, and the clock frozen, before anything
      // of the page's own runs.
      let prelude =
        "<script>window.pageErrors = [];" +
        "addEventListener('error', e => pageErrors.push(String(e.message)));" +
        "addEventListener('unhandledrejection', e => pageErrors.push(String(e.reason)));";
      if (second) prelude += `Date.now = () => ${Number(second) * 1000};`;
      prelude += extra + "</script>";
      body = html.replace("<head>", "<head>" + prelude);
    } else if (url.pathname === "/screen.html") {
      const width = Number(url.searchParams.get("width"));
      const height = Number(url.searchParams.get("height"));
      const inner = second ? `page.html?second=${second}` : "page.html";
      body =
        "<!doctype html><html lang=en><title>screen</title>" +
        "<body style='margin:0'>" +
        `<iframe src="${inner}" title="the page" ` +
        `style="border:0;display:block;width:${width}px;height:${height}px">` +
        "</iframe></body></html>";
    } else {
      response.writeHead(404).end();
      return;
    }
    response
      .writeHead(200, { "Content-Type": "text/html; charset=utf-8" })
      .end(body);
  });
  await new Promise((resolve) => server.listen(0, host, resolve));
  return {
    origin: `http://${host}:${server.address().port}`,
    requested,
    close: () =>
      new Promise((resolve) => {
        server.close(resolve);
        server.closeAllConnections();
      }),
  };
}

// ---- Chromium and Firefox, through puppeteer-core

class PuppeteerTab {
  constructor(page) {
    this.page = page;
    this.errors = [];
    page.on("pageerror", (error) => this.errors.push(String(error)));
  }

  evaluate(fn, ...args) {
    return this.page.evaluate(fn, ...args);
  }

  async type(text) {
    await this.page.keyboard.type(text);
  }

  // One key: "Enter", "Tab", "Shift+Tab" or " ".
  async press(key) {
    if (key === "Shift+Tab") {
      await this.page.keyboard.down("Shift");
      await this.page.keyboard.press("Tab");
      await this.page.keyboard.up("Shift");
    } else {
      await this.page.keyboard.press(key);
    }
  }

  // A key held down, as a player holds it: pressed again while down, it
  // repeats.
  async keyDown(key) {
    await this.page.keyboard.down(key);
  }

  async keyUp(key) {
    await this.page.keyboard.up(key);
  }

  async click(x, y) {
    await this.page.mouse.click(x, y);
  }

  async tap(x, y) {
    await this.page.touchscreen.tap(x, y);
  }

  async pageErrors() {
    return this.errors;
  }

  accessibilityTree() {
    return this.page.accessibility.snapshot({ interestingOnly: true });
  }
}

class PuppeteerBrowser {
  constructor(browser, profile, name) {
    this.browser = browser;
    this.profile = profile;
    this.name = name;
    this.canTouch = true;
  }

  async open(url, { second, viewport } = {}) {
    const page = await this.browser.newPage();
    if (viewport) await page.setViewport(viewport);
    if (second !== undefined) {
      await page.evaluateOnNewDocument((now) => {
        Date.now = () => now;
      }, second * 1000);
    }
    const tab = new PuppeteerTab(page);
    await page.goto(url ?? pathToFileURL(pagePath).href);
    return tab;
  }

  async close() {
    await this.browser.close();
    rmSync(this.profile, { recursive: true, force: true });
  }
}

// Chromium can be told the system's colour scheme, "light" or "dark".
export async function emulateScheme(tab, scheme) {
  await tab.page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: scheme }]);
}

// Configuring finds each engine, and ctest hands it over by environment.
function fromEnvironment(name, what) {
  const value = process.env[name];
  if (!value) {
    throw new Error(`${name} is not set: run the tests with ctest, or set it to ${what}`);
  }
  return value;
}

async function launchChromium() {
  const executablePath = fromEnvironment("CHROMIUM", "Chromium");
  const profile = mkdtempSync(join(tmpdir(), "wibblesnort-chromium-"));
  const args = [
    "--disable-gpu",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
  ];
  // Chromium's sandbox will not start as root.
  if (process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({
    executablePath,
    headless: true,
    userDataDir: profile,
    args,
  });
  return new PuppeteerBrowser(browser, profile, "chromium");
}

// The colour scheme that pages are told the system asks for.
const firefoxSchemes = { dark: 0, light: 1 };

async function launchFirefox({ scheme } = {}) {
  const executablePath = fromEnvironment("FIREFOX", "Firefox");
  const profile = mkdtempSync(join(tmpdir(), "wibblesnort-firefox-"));
  const browser = await puppeteer.launch({
    browser: "firefox",
    executablePath,
    headless: true,
    userDataDir: profile,
    extraPrefsFirefox: scheme
      ? { "layout.css.prefers-color-scheme.content-override": firefoxSchemes[scheme] }
      : {},
  });
  return new PuppeteerBrowser(browser, profile, "firefox");
}

// ---- WebKit, through WebKitWebDriver

const seleniumKeys = {
  Enter: Key.ENTER,
  Tab: Key.TAB,
  " ": Key.SPACE,
  ArrowUp: Key.ARROW_UP,
};

class WebKitTab {
  constructor(driver) {
    this.driver = driver;
  }

  // `fn` is a function, or a script to run as it is.
  evaluate(fn, ...args) {
    if (typeof fn === "string") return this.driver.executeScript(fn);
    return this.driver.executeScript(
      `return (${fn}).apply(null, arguments);`,
      ...args,
    );
  }

  async type(text) {
    if (text !== "") await this.driver.actions().sendKeys(text).perform();
  }

  async keyDown(key) {
    await this.driver.actions().keyDown(seleniumKeys[key]).perform();
  }

  async keyUp(key) {
    await this.driver.actions().keyUp(seleniumKeys[key]).perform();
  }

  async press(key) {
    const actions = this.driver.actions();
    if (key === "Shift+Tab") {
      await actions.keyDown(Key.SHIFT).sendKeys(Key.TAB).keyUp(Key.SHIFT).perform();
    } else {
      await actions.sendKeys(seleniumKeys[key]).perform();
    }
  }

  // A mouse press at a point of the page (of the frame it is shown in).
  async click(x, y) {
    const offset = await this.frameOffset();
    await this.driver
      .actions()
      .move({ x: Math.round(x + offset.x), y: Math.round(y + offset.y) })
      .press()
      .release()
      .perform();
  }

  // WebKitGTK's WebDriver has no touch input: the events a tap sends are
  // made by script instead, in the order a touch screen sends them.
  async tap(x, y) {
    await this.evaluate(
      (x, y) => {
        const target = document.elementFromPoint(x, y);
        const touch = { bubbles: true, cancelable: true, composed: true };
        const at = { clientX: x, clientY: y, pointerType: "touch", isPrimary: true };
        target.dispatchEvent(new PointerEvent("pointerdown", { ...touch, ...at }));
        target.dispatchEvent(new PointerEvent("pointerup", { ...touch, ...at }));
        target.dispatchEvent(new MouseEvent("click", { ...touch, clientX: x, clientY: y }));
      },
      x,
      y,
    );
  }

  async frameOffset() {
    if (!this.framed) return { x: 0, y: 0 };
    await this.driver.switchTo().defaultContent();
    const place = await this.driver.executeScript(
      "const r = document.querySelector('iframe').getBoundingClientRect(); return { x: r.left, y: r.top };",
    );
    await this.driver.switchTo().frame(0);
    return place;
  }

  async pageErrors() {
    return (await this.evaluate(() => window.pageErrors)) ?? [];
  }
}

class WebKitBrowser {
  constructor(driver, display, driverProcess, server) {
    this.driver = driver;
    this.display = display;
    this.driverProcess = driverProcess;
    this.server = server;
    this.name = "webkit";
    // Touches are made by script (see WebKitTab.tap).
    this.canTouch = false;
  }

  // One window, so each game opened ends the one before. A viewport is a
  // frame of its size; the window has a minimum width wider than a phone's.
  async open(url, { second, viewport } = {}) {
    const query = second !== undefined ? `second=${second}` : "";
    const tab = new WebKitTab(this.driver);
    await this.driver.switchTo().defaultContent();
    if (url) {
      await this.driver.get(url);
    } else if (viewport) {
      const size = `width=${viewport.width}&height=${viewport.height}`;
      await this.driver.get(`${this.server.origin}/screen.html?${size}&${query}`);
      await this.driver.switchTo().frame(0);
      tab.framed = true;
    } else {
      await this.driver.get(`${this.server.origin}/page.html?${query}`);
    }
    return tab;
  }

  async close() {
    try {
      await this.driver.quit();
    } finally {
      this.driverProcess.kill();
      this.display.kill();
      await this.server.close();
    }
  }
}

// A display of its own, on the first free number, as Xvfb reports it.
async function startXvfb() {
  const xvfb = spawn(
    "Xvfb",
    ["-displayfd", "3", "-screen", "0", "1600x1200x24", "-nolisten", "tcp"],
    { stdio: ["ignore", "ignore", "inherit", "pipe"] },
  );
  const number = await new Promise((resolve, reject) => {
    let out = "";
    xvfb.on("error", reject);
    xvfb.on("exit", (code) => reject(new Error(`Xvfb exited with ${code}`)));
    xvfb.stdio[3].on("data", (data) => {
      out += data;
      if (out.includes("\n")) resolve(out.trim());
    });
  });
  return { display: `:${number}`, kill: () => xvfb.kill() };
}

async function freePort() {
  const probe = createServer();
  await new Promise((resolve) => probe.listen(0, "127.0.0.1", resolve));
  const { port } = probe.address();
  await new Promise((resolve) => probe.close(resolve));
  return port;
}

async function launchWebKit({ prelude, scheme } = {}) {
  // Where WebKitGTK keeps MiniBrowser depends on the machine.
  const miniBrowser = fromEnvironment("MINIBROWSER", "WebKitGTK's MiniBrowser");
  const webDriver = fromEnvironment("WEBKIT_WEBDRIVER", "WebKitWebDriver");
  const display = await startXvfb();
  const port = await freePort();
  const driverProcess = spawn(
    webDriver,
    [`--port=${port}`],
    {
      // WebKitGTK tells pages the scheme of the GTK theme.
      env: {
        ...process.env,
        DISPLAY: display.display,
        ...(scheme && { GTK_THEME: scheme === "dark" ? "Adwaita:dark" : "Adwaita" }),
      },
      stdio: "ignore",
    },
  );
  let driver;
  for (let tries = 0; !driver; ++tries) {
    try {
      driver = await new Builder()
        .usingServer(`http://127.0.0.1:${port}`)
        .withCapabilities({
          browserName: "MiniBrowser",
          "webkitgtk:browserOptions": { binary: miniBrowser, args: ["--automation"] },
        })
        .build();
    } catch (error) {
      // The driver may not listen yet.
      if (tries === 50) throw error;
      await sleep(100);
    }
  }
  await driver.manage().window().setRect({ x: 0, y: 0, width: 1500, height: 1100 });
  return new WebKitBrowser(driver, display, driverProcess, await servePage({ prelude }));
}

// `options.prelude` is a script that WebKit's copy of the page runs first,
// for a caller that cannot add it as the page opens (see servePage);
// `options.scheme`, "light" or "dark", is the system's colour scheme in
// Firefox and WebKit (Chromium is told it in the page: emulateScheme).
export function launchBrowser(name = engineName, options = {}) {
  const launchers = { chromium: launchChromium, firefox: launchFirefox, webkit: launchWebKit };
  assert.ok(launchers[name], `no browser called ${name}`);
  return launchers[name](options);
}

// ---- The game, as a player sees it

// What a console shows for the game dealt at `second`, given these lines.
export function consoleTranscript(second, lines) {
  return execFileSync(
    process.execPath,
    ["--no-experimental-fetch", replayPath, String(second), ...lines],
    { encoding: "utf8" },
  );
}

export class Player {
  constructor(tab) {
    this.tab = tab;
  }

  // The transcript exactly as the page holds it.
  transcript() {
    return this.tab.evaluate(
      () => document.getElementById("transcript").textContent,
    );
  }

  focused() {
    return this.tab.evaluate(() => {
      const active = document.activeElement;
      if (!active || active === document.body) return "";
      return active.tagName === "BUTTON" ? active.textContent : active.id;
    });
  }

  // Waits until `fn(arg)`, run in the page, is true.
  async waitUntil(fn, arg, what) {
    const deadline = Date.now() + patience;
    for (;;) {
      // A page that is loading anew has no document to ask for a moment.
      const met = await this.tab.evaluate(fn, arg).catch(() => false);
      if (met) return;
      if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
      await sleep(20);
    }
  }

  // Waits until the game has printed past `seen` and waits for an answer,
  // or has printed its final score.
  waitForQuestion(seen = "") {
    return this.waitUntil(
      (seen) => {
        const text = document.getElementById("transcript")?.textContent ?? "";
        return (
          text.length > seen.length &&
          (text.endsWith("?\n") || /\nFINAL SCORE: -?\d+\n$/.test(text))
        );
      },
      seen,
      "the next question",
    );
  }

  // Waits until the transcript starts with `text`.
  waitForEcho(text) {
    return this.waitUntil(
      (text) => document.getElementById("transcript").textContent.startsWith(text),
      text,
      "the echo",
    );
  }

  // Types one line into the focused field, presses Enter and waits for the
  // echo; returns the transcript up to and with the echo.
  async send(line) {
    assert.equal(await this.focused(), "line", "the answer field has lost its focus");
    const echoed = (await this.transcript()) + line + "\n";
    await this.tab.type(line);
    await this.tab.press("Enter");
    await this.waitForEcho(echoed);
    return echoed;
  }

  // Sends a line that answers, and waits for what the game says next.
  async answer(line) {
    await this.waitForQuestion(await this.send(line));
  }

  // The centre of the element `selector` picks, in the page's coordinates.
  centreOf(selector) {
    return this.tab.evaluate((selector) => {
      const box = document.querySelector(selector).getBoundingClientRect();
      return [box.left + box.width / 2, box.top + box.height / 2];
    }, selector);
  }

  async click(selector) {
    await this.tab.click(...(await this.centreOf(selector)));
  }

  async tap(selector) {
    await this.tab.tap(...(await this.centreOf(selector)));
  }

  // Presses the button for `digit` (by "tap" or "click"), and waits for
  // what the game says next.
  async press(digit, how) {
    const echoed = (await this.transcript()) + digit + "\n";
    await this[how](`.digit[value="${digit}"]`);
    await this.waitForEcho(echoed);
    await this.waitForQuestion(echoed);
  }

  errors() {
    return this.tab.pageErrors();
  }

  // Runs axe-core in the page with every WCAG 2.0, 2.1 and 2.2 A and AA
  // rule and the best practices; returns its violations.
  async accessibilityViolations() {
    await this.tab.evaluate(axeSource);
    return this.tab.evaluate(async () => {
      const results = await window.axe.run(document, {
        runOnly: {
          type: "tag",
          values: ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa", "best-practice"],
        },
      });
      return results.violations.map((violation) => ({
        id: violation.id,
        impact: violation.impact,
        nodes: violation.nodes.map((node) => node.target.join(" ")),
      }));
    });
  }
}

const require = createRequire(import.meta.url);
const axeSource = readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");

// Opens the page (from `url`, or else from its file), with the clock frozen
// at `second` if one is given, and waits for its first question.
export async function openGame(browser, options = {}) {
  const player = new Player(await browser.open(options.url, options));
  await player.waitForQuestion();
  return player;
}

// What the game prints at its fixed points, exactly as a player sees it,
// from the fixtures every edition's tests share.
const fixture = (name) =>
  readFileSync(new URL(`../../fixtures/${name}.txt`, import.meta.url), "ascii");

export const titleScreen = fixture("title_screen");
export const wakeUp = fixture("wake_up");
export const leaveTheHouse = fixture("leave_the_house");
export const finalScore = fixture("final_score");
// The whole of a game that ends at once: what follows the first question
// answered 0, and what follows the wake-up question answered 0.
export const noAtTheStart = fixture("no_at_the_start") + finalScore + "0\n";
export const backToSleep = fixture("back_to_sleep") + finalScore + "0\n";
