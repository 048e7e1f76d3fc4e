// Measures the browser edition: the page's size gzipped, and the time from
// navigation to "Ready to start?" on screen in headless Chromium.
//
//     node bench/page.mjs [--runs N] [PAGE]
//
// PAGE defaults to build-web/wibblesnort.html; build it with the web preset
// first. Not part of the test suite.

import { readFileSync } from "node:fs";
import { pathToFileURL } from "node:url";
import { parseArgs } from "node:util";
import { gzipSync } from "node:zlib";

import { launchChromium, pagePath } from "../web/tests/browser.mjs";

const sizeAim = 120 * 1024;
const readyAim = 150;

const { values, positionals } = parseArgs({
  options: { runs: { type: "string", default: "30" } },
  allowPositionals: true,
});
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
  const tab = await browser.newPage();
  await tab.evaluateOnNewDocument(noteWhenReady);
  await tab.goto(pathToFileURL(page).href);
  const handle = await tab.waitForFunction(() => window.readyAt, {
    timeout: 10_000,
  });
  const readyAt = await handle.jsonValue();
  await tab.close();
  return readyAt;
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
const chromium = await launchChromium();
const times = [];
try {
  for (let run = 0; run < runs; ++run) {
    times.push(await millisecondsToReady(chromium.browser));
  }
} finally {
  await chromium.close();
}

const verdict = (met) => (met ? "met" : "missed");
const kib = (n) => (n / 1024).toFixed(1);
console.log(`page: ${page}`);
console.log(
  `size: ${bytes.length} bytes (${kib(bytes.length)} KiB), ` +
    `gzipped ${gzipped} bytes (${kib(gzipped)} KiB); ` +
    `aim ${kib(sizeAim)} KiB: ${verdict(gzipped <= sizeAim)}`,
);
console.log(
  `navigation to "Ready to start?" on screen, ${runs} loads: ` +
    `median ${median(times).toFixed(1)} ms, first ${times[0].toFixed(1)} ms, ` +
    `fastest ${Math.min(...times).toFixed(1)} ms, ` +
    `slowest ${Math.max(...times).toFixed(1)} ms; ` +
    `aim under ${readyAim} ms: ${verdict(median(times) < readyAim)}`,
);
