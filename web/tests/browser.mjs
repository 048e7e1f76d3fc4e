// Opens the browser edition in Debian's Chromium and plays it as a player
// does: waits for each question, types into whatever has focus, presses Enter.

import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import puppeteer from "puppeteer-core";

const buildDir = fileURLToPath(new URL("../../build-web/", import.meta.url));
export const pagePath =
  process.env.WIBBLESNORT_PAGE ?? join(buildDir, "wibblesnort.html");
const replayPath =
  process.env.WIBBLESNORT_REPLAY ?? join(buildDir, "web", "tests", "console_replay.js");

// How long the page may take to show what it owes before a test gives up.
const patience = 10_000;

export async function launchChromium() {
  const userDataDir = mkdtempSync(join(tmpdir(), "wibblesnort-chromium-"));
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
    executablePath: process.env.CHROMIUM || "chromium",
    headless: true,
    userDataDir,
    args,
  });
  return {
    browser,
    async close() {
      await browser.close();
      rmSync(userDataDir, { recursive: true, force: true });
    },
  };
}

// What a console shows for the game dealt at `second`, given these lines.
export function consoleTranscript(second, lines) {
  return execFileSync(
    process.execPath,
    ["--no-experimental-fetch", replayPath, String(second), ...lines],
    { encoding: "utf8" },
  );
}

const transcriptText = () =>
  document.getElementById("transcript").textContent;

export class Player {
  constructor(page) {
    this.page = page;
    this.errors = [];
    page.on("pageerror", (error) => this.errors.push(error));
  }

  transcript() {
    return this.page.evaluate(transcriptText);
  }

  // Waits until the game has printed past `seen` and waits for an answer,
  // or has printed its final score.
  async waitForQuestion(seen = "") {
    await this.page.waitForFunction(
      (seen) => {
        const text = document.getElementById("transcript").textContent;
        return (
          text.length > seen.length &&
          (text.endsWith("?\n") || /\nFINAL SCORE: -?\d+\n$/.test(text))
        );
      },
      { timeout: patience },
      seen,
    );
  }

  // Types one line into the focused field, presses Enter and waits for the
  // echo; returns the transcript up to and with the echo.
  async send(line) {
    const focused = await this.page.evaluate(() => document.activeElement.id);
    assert.equal(focused, "line", "the answer field has lost its focus");
    const echoed = (await this.transcript()) + line + "\n";
    await this.page.keyboard.type(line);
    await this.page.keyboard.press("Enter");
    await this.page.waitForFunction(
      (echoed) =>
        document.getElementById("transcript").textContent.startsWith(echoed),
      { timeout: patience },
      echoed,
    );
    return echoed;
  }

  // Sends a line that answers, and waits for what the game says next.
  async answer(line) {
    await this.waitForQuestion(await this.send(line));
  }
}

// Opens the page (from `url`, or else from its file), with the clock frozen
// at `second` if one is given, and waits for its first question.
export async function openGame(
  browser,
  { second, viewport, url, onRequest } = {},
) {
  const page = await browser.newPage();
  if (onRequest) page.on("request", onRequest);
  if (viewport) await page.setViewport(viewport);
  if (second !== undefined) {
    await page.evaluateOnNewDocument((now) => {
      Date.now = () => now;
    }, second * 1000);
  }
  const player = new Player(page);
  await page.goto(url ?? pathToFileURL(pagePath).href);
  await player.waitForQuestion();
  return player;
}

// What the game prints at its fixed points, exactly as a player sees it,
// from the fixtures every edition's tests share.
const fixture = (name) =>
  readFileSync(new URL(`../../tests/fixtures/${name}.txt`, import.meta.url), "ascii");

export const titleScreen = fixture("title_screen");
export const wakeUp = fixture("wake_up");
export const leaveTheHouse = fixture("leave_the_house");
export const finalScore = fixture("final_score");
// The whole of a game that ends at once: what follows the first question
// answered 0, and what follows the wake-up question answered 0.
export const noAtTheStart = fixture("no_at_the_start") + finalScore + "0\n";
export const backToSleep = fixture("back_to_sleep") + finalScore + "0\n";
