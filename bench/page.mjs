// Measures the browser edition: the page's size gzipped, and the time from
// navigation to "Ready to start?" on screen in Chromium, Firefox and WebKit.
//
//     node bench/page.mjs [--runs N] [--engines chromium,firefox,webkit] [PAGE]
//
// PAGE defaults to build-web/wibblesnort.html; build it with the web preset
// first. The engines are the tests' own, named in the environment as ctest
// names them: CHROMIUM, FIREFOX, WEBKIT_WEBDRIVER and MINIBROWSER (the web
// build's CMakeCache.txt has them). Chromium and Firefox open the page from
// its file; WebKit, which cannot run a script before the page's own, from a
// copy served on loopback. Not part of the test suite.

import { readFileSync } from "node:fs";
import { pathToFileURL } from "node:url";
import { parseArgs } from "node:util";
import { gzipSync } from "node:zlib";

import { launchBrowser, pagePath } from "../web/tests/browser.mjs";

const sizeAim = 80 * 1024;
const readyAim = 150;

const { values, positionals } = parseArgs({
  options: {
    runs: { type: "string", default: "30" },
    engines: { type: "string", default: "chromium,firefox,webkit" },
  },
  allowPositionals: true,
});
if (positionals[0]) process.env.WIBBLESNORT_PAGE = positionals[0];
const page = positionals[0] ?? pagePath;
const runs = Number(values.runs);

// Notes the first animation frame after the question is in the transcript,
// in milliseconds from the start of navigation.
function noteWhenReady() {
  new MutationObserver((changes, observer) => {
    const transcript = document.getElementById("transcript");
    if (transcript && transcript.textContent.includes("Ready to start?")) {
      observer.disconnect();
      requestAnimationFrame(() => {
        window.readyAt = performance.now();
      });
    }
  }).observe(document, { childList: true, subtree: true, characterData: true });
}

async function millisecondsToReady(browser) {
  let tab;
  if (browser.browser) {
    // A fresh tab of Chromium or Firefox, watched from its first script.
    const fresh = await browser.browser.newPage();
    await fresh.evaluateOnNewDocument(noteWhenReady);
    await fresh.goto(pathToFileURL(page).href);
    tab = { page: fresh, evaluate: (fn) => fresh.evaluate(fn) };
  } else {
    tab = await browser.open(undefined, {});
  }
  const deadline = Date.now() + 10_000;
  for (;;) {
    const readyAt = await tab.evaluate(() => window.readyAt).catch(() => undefined);
    if (readyAt) {
      if (tab.page) await tab.page.close();
      return readyAt;
    }
    if (Date.now() > deadline) throw new Error("the page never got ready");
    await new Promise((resolve) => setTimeout(resolve, 5));
  }
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2
    ? sorted[middle]
    : (sorted[middle - 1] + sorted[middle]) / 2;
};

const bytes = readFileSync(page);
const gzipped = gzipSync(bytes, { level: 9 }).length;
const verdict = (met) => (met ? "met" : "missed");
const kib = (n) => (n / 1024).toFixed(1);
console.log(`page: ${page}`);
console.log(
  `size: ${bytes.length} bytes (${kib(bytes.length)} KiB), ` +
    `gzipped ${gzipped} bytes (${kib(gzipped)} KiB); ` +
    `aim ${kib(sizeAim)} KiB: ${verdict(gzipped <= sizeAim)}`,
);
for (const engine of values.engines.split(",")) {
  const browser = await launchBrowser(engine, { prelude: `(${noteWhenReady})();` });
  const times = [];
  try {
    for (let run = 0; run < runs; ++run) {
      times.push(await millisecondsToReady(browser));
    }
  } finally {
    await browser.close();
  }
  console.log(
    `${engine}: navigation to "Ready to start?" on screen, ${runs} loads: ` +
      `median ${median(times).toFixed(1)} ms, first ${times[0].toFixed(1)} ms, ` +
      `fastest ${Math.min(...times).toFixed(1)} ms, ` +
      `slowest ${Math.max(...times).toFixed(1)} ms` +
      (engine === "chromium"
        ? `; aim under ${readyAim} ms: ${verdict(median(times) < readyAim)}`
        : ""),
  );
}
