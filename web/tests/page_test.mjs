// Plays the page in headless Chromium and compares its transcript, byte for
// byte, with what a console shows for the same game.

import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createServer } from "node:http";
import { after, before, test } from "node:test";

import {
  backToSleep,
  consoleTranscript,
  launchChromium,
  leaveTheHouse,
  noAtTheStart,
  openGame,
  pagePath,
  titleScreen,
  wakeUp,
} from "./browser.mjs";

// 2026-01-01 00:00:00 UTC and a later second, for games that can be
// dealt again.
const newYear = 1767225600;
const later = newYear + 3607;

let chromium;
before(async () => {
  chromium = await launchChromium();
});
after(() => chromium?.close());

// Waits a little for anything the page would still append.
const settle = () => new Promise((resolve) => setTimeout(resolve, 200));

test("0 at the start ends the game, and nothing more appears after the score", async () => {
  const game = await openGame(chromium.browser);
  assert.equal(await game.transcript(), titleScreen);
  await game.answer("0");
  const ended = titleScreen + "0\n" + noAtTheStart;
  assert.equal(await game.transcript(), ended);
  await game.page.keyboard.type("1");
  await game.page.keyboard.press("Enter");
  await game.page.click("#transcript");
  await game.page.keyboard.type("1 0");
  await game.page.keyboard.press("Enter");
  await settle();
  assert.equal(await game.transcript(), ended);
  await Promise.all([game.page.waitForNavigation(), game.page.click("#again")]);
  await game.waitForQuestion();
  assert.equal(await game.transcript(), titleScreen, "Play again starts anew");
  assert.deepEqual(game.errors, []);
});

test("1 then 0 goes back to sleep", async () => {
  const game = await openGame(chromium.browser);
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
  const game = await openGame(chromium.browser);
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
  const game = await openGame(chromium.browser, { second: newYear });
  for (const answer of answers) {
    await game.answer(answer);
  }
  const text = await game.transcript();
  assert.equal(text, consoleTranscript(newYear, answers));
  const opening = titleScreen + "1\n" + wakeUp + "1\n" + leaveTheHouse + "\n";
  assert.ok(text.startsWith(opening));
  assert.ok(text.endsWith("\n\nFINAL SCORE: 2\n"));
  assert.deepEqual(game.errors, []);
});

test("twelve answers on one line play the whole game", async () => {
  const line = "1 1 0 1 0 1 0 1 0 1 0 1";
  const game = await openGame(chromium.browser, { second: later });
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
    const game = await openGame(chromium.browser, { second });
    await game.answer(line);
    return game.transcript();
  };
  const first = await play(newYear);
  assert.equal(await play(newYear), first);
  assert.notEqual(await play(newYear + 1), first);
  assert.ok(first.endsWith("\n\nFINAL SCORE: 10\n"));
});

test("the one file plays from a static web server too, and asks for nothing more", async () => {
  const html = readFileSync(pagePath);
  const server = createServer((request, response) => {
    response.writeHead(200, { "Content-Type": "text/html" }).end(html);
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  try {
    const url = `http://127.0.0.1:${server.address().port}/wibblesnort.html`;
    const requested = [];
    const game = await openGame(chromium.browser, {
      url,
      onRequest: (request) => requested.push(request.url()),
    });
    await game.answer("1 0");
    assert.equal(
      await game.transcript(),
      titleScreen +
        "1 0\n" +
        wakeUp +
        backToSleep,
    );
    assert.deepEqual(
      requested.filter((address) => !address.startsWith("data:")),
      [url],
    );
  } finally {
    server.close();
  }
});
