// Plays the page in one browser engine (WIBBLESNORT_BROWSER) and compares
// its transcript, byte for byte, with what a console shows for the same game.

import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import {
  backToSleep,
  consoleTranscript,
  launchBrowser,
  leaveTheHouse,
  noAtTheStart,
  openGame,
  servePage,
  titleScreen,
  wakeUp,
} from "./browser.mjs";

// 2026-01-01 00:00:00 UTC and a later second, for games that can be
// dealt again.
const newYear = 1767225600;
const later = newYear + 3607;

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(() => browser?.close());

// Waits a little for anything the page would still append.
const settle = () => new Promise((resolve) => setTimeout(resolve, 200));

for (const key of ["Enter", " "]) {
  test(`0 at the start ends the game, nothing more appears, and ${JSON.stringify(key)} on Play again starts anew`, async () => {
    const game = await openGame(browser);
    assert.equal(await game.transcript(), titleScreen);
    await game.answer("0");
    const ended = titleScreen + "0\n" + noAtTheStart;
    assert.equal(await game.transcript(), ended);
    assert.equal(await game.focused(), "Play again");
    await game.tab.type("1");
    await game.click("#transcript");
    await game.tab.type("1 0");
    await settle();
    assert.equal(await game.transcript(), ended);
    await game.tab.evaluate(() => document.getElementById("again").focus());
    await game.tab.press(key);
    await game.waitUntil(
      (title) => document.getElementById("transcript")?.textContent === title,
      titleScreen,
      "a new game",
    );
    assert.equal(await game.focused(), "line", "the new game is not ready for the keyboard");
    await game.answer("1");
    assert.equal(await game.transcript(), titleScreen + "1\n" + wakeUp);
    assert.deepEqual(await game.errors(), []);
  });
}

test("1 then 0 goes back to sleep", async () => {
  const game = await openGame(browser);
  await game.answer("1");
  assert.equal(await game.transcript(), titleScreen + "1\n" + wakeUp);
  await game.answer("0");
  assert.equal(
    await game.transcript(),
    titleScreen +
      "1\n" +
      wakeUp +
      "0\n" +
      backToSleep,
  );
});

test("words other than 0 and 1 are passed over, and echoed as typed", async () => {
  const game = await openGame(browser);
  for (const line of ["yes", "2 01 1x", "", "  10  "]) {
    await game.send(line);
  }
  await game.answer("  1  ");
  await game.send("no");
  await game.answer("\u00e9 0");
  assert.equal(
    await game.transcript(),
    titleScreen +
      "yes\n2 01 1x\n\n  10  \n  1  \n" +
      wakeUp +
      "no\n\u00e9 0\n" +
      backToSleep,
  );
});

test("a whole game answered line by line is the console's game for that second", async () => {
  const answers = "1 1 1 0 1 0 1 1 1 0 0 1".split(" ");
  const game = await openGame(browser, { second: newYear });
  for (const answer of answers) {
    await game.answer(answer);
  }
  const text = await game.transcript();
  assert.equal(text, consoleTranscript(newYear, answers));
  const opening = titleScreen + "1\n" + wakeUp + "1\n" + leaveTheHouse + "\n";
  assert.ok(text.startsWith(opening));
  assert.ok(text.endsWith("\n\nFINAL SCORE: 2\n"));
  assert.deepEqual(await game.errors(), []);
});

test("twelve answers on one line play the whole game", async () => {
  const line = "1 1 0 1 0 1 0 1 0 1 0 1";
  const game = await openGame(browser, { second: later });
  await game.answer(line);
  const text = await game.transcript();
  assert.equal(text, consoleTranscript(later, [line]));
  const opening = titleScreen + line + "\n" + wakeUp + leaveTheHouse + "\n";
  assert.ok(text.startsWith(opening));
  assert.ok(text.endsWith("\n\nFINAL SCORE: 0\n"));
});

test("the same second deals the same game, and another second another", async () => {
  const line = "1 1 1 1 1 1 1 1 1 1 1 1";
  const play = async (second) => {
    const game = await openGame(browser, { second });
    await game.answer(line);
    return game.transcript();
  };
  const first = await play(newYear);
  assert.equal(await play(newYear), first);
  assert.notEqual(await play(newYear + 1), first);
  assert.ok(first.endsWith("\n\nFINAL SCORE: 10\n"));
});

test("the one file plays from a static web server too, and asks for nothing more", async () => {
  const server = await servePage();
  try {
    const url = `${server.origin}/wibblesnort.html`;
    const game = await openGame(browser, { url });
    await game.answer("1 0");
    assert.equal(await game.transcript(), titleScreen + "1 0\n" + wakeUp + backToSleep);
    assert.deepEqual(server.requested, ["/wibblesnort.html"]);
    const fetched = await game.tab.evaluate(() =>
      performance.getEntriesByType("resource").map((entry) => entry.name),
    );
    assert.deepEqual(fetched, []);
  } finally {
    await server.close();
  }
});
