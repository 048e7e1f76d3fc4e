// Plays the page in one browser engine (WIBBLESNORT_BROWSER) and compares
// its transcript, byte for byte, with what a console shows for the same game.

import assert from "node:assert/strict";
import { networkInterfaces } from "node:os";
import { after, before, describe, test } from "node:test";

import {
  backToSleep,
  consoleTranscript,
  engineName,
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

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
// Waits a little for anything the page would still append.
const settle = () => sleep(200);
// Longer than the moment after the end in which Play again takes no key.
const aMomentLater = () => sleep(1000);

const twelveOnes = "1 1 1 1 1 1 1 1 1 1 1 1";

// What the console shows after `line` when it holds twelve 1s among words
// that are no answers: the game of twelve 1s, after their echo.
const afterTwelveOnes = (second) =>
  consoleTranscript(second, [twelveOnes]).slice(titleScreen.length + twelveOnes.length + 1);

// Puts `line`, made in the page by `make`, in the answer field, as a paste
// would, and presses Enter.
async function paste(game, make, arg) {
  await game.tab.evaluate(
    (make, arg) => {
      document.getElementById("line").value = new Function("arg", `return (${make})(arg)`)(arg);
    },
    String(make),
    arg,
  );
  await game.tab.press("Enter");
}

// Whether the transcript is the title, `line` as the page made it with
// `make`, its line feed and then `rest`, compared in the page, and how long
// each part is.
function transcriptIs(game, make, arg, rest) {
  return game.tab.evaluate(
    (make, arg, title, rest) => {
      const line = new Function("arg", `return (${make})(arg)`)(arg);
      const text = document.getElementById("transcript").textContent;
      return {
        whole: text === title + line + "\n" + rest,
        length: text.length,
        expected: title.length + line.length + 1 + rest.length,
        end: text.slice(-200),
      };
    },
    String(make),
    arg,
    titleScreen,
    rest,
  );
}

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
    // A deliberate press, a moment after the end.
    await aMomentLater();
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

// The page's clock has 32 bits, as this Emscripten's time_t does: past
// 2038 it wraps, and the deal, seeded by the clock's low 32 bits as at a
// console, is the console's for that second.
test("a second past 2038 deals the console's game for that second", async () => {
  const past2038 = 2 ** 31 + 100;
  const game = await openGame(browser, { second: past2038 });
  await game.answer(twelveOnes);
  const text = await game.transcript();
  assert.equal(text, consoleTranscript(past2038, [twelveOnes]));
  assert.ok(text.endsWith("\n\nFINAL SCORE: 10\n"));
  assert.deepEqual(await game.errors(), []);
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

for (const [what, address] of [
  ["with scripts off", "/unscripted.html"],
  ["in a browser that cannot parse its script", "/unparsed.html"],
]) {
  test(`${what}, the page says what it needs`, async () => {
    const server = await servePage();
    try {
      const page = await browser.open(`${server.origin}${address}`);
      // What is drawn: the heading kept for assistive technology is not.
      const shown = await page.evaluate(() => {
        const drawn = [];
        const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
        for (let node = walker.nextNode(); node; node = walker.nextNode()) {
          const element = node.parentElement;
          if (element.closest(".unseen") || element.getClientRects().length === 0) continue;
          drawn.push(node.data);
        }
        return drawn.join(" ").trim().replace(/\s+/g, " ");
      });
      assert.equal(
        shown,
        "WIBBLESNORT QUANDARY needs JavaScript, in Safari 14, Firefox 78, Chrome 80 or a later browser.",
      );
    } finally {
      await server.close();
    }
  });
}

test("where the game runs, the words of what it needs are gone", async () => {
  const game = await openGame(browser);
  const shown = await game.tab.evaluate(() => document.body.innerText);
  assert.doesNotMatch(shown, /needs JavaScript/);
});

describe("the ending stays", () => {
  for (const gap of [30, 150]) {
    test(`when Enter is pressed again ${gap} ms after the last answer`, async () => {
      const game = await openGame(browser, { second: later });
      await game.tab.type(twelveOnes);
      await game.tab.press("Enter");
      await sleep(gap);
      await game.tab.press("Enter");
      await settle();
      assert.equal(await game.transcript(), consoleTranscript(later, [twelveOnes]));
      assert.equal(await game.focused(), "Play again");
    });
  }

  // Keys pressed at once after the end, each on the control that has the
  // focus, and a screen reader's click on Play again (one that no key and
  // no pointer began) a moment later.
  const keysBefore = [
    ["no key", []],
    ["Tab and Shift+Tab", ["Tab", "Shift+Tab"]],
    ["an arrow key", ["ArrowUp"]],
    ["an Enter too soon", ["Enter"]],
  ];
  for (const [what, keys] of keysBefore) {
    test(`and a screen reader's click after ${what} starts anew a moment later`, async () => {
      const game = await openGame(browser, { second: later });
      await game.answer(twelveOnes);
      for (const key of keys) await game.tab.press(key);
      assert.equal(await game.focused(), "Play again");
      await settle();
      assert.equal(await game.transcript(), consoleTranscript(later, [twelveOnes]));
      await aMomentLater();
      await game.tab.evaluate(() => document.getElementById("again").click());
      await game.waitUntil(
        (title) => document.getElementById("transcript")?.textContent === title,
        titleScreen,
        "a new game",
      );
    });
  }

  // WebKitWebDriver sends nothing for a key pressed again while it is down,
  // so WebKit cannot be shown a held key's repeats.
  const holding = engineName === "webkit" ? test.skip : test;
  holding("when Enter is held down past the end, and a press after it starts anew", async () => {
    const game = await openGame(browser, { second: later });
    await game.tab.evaluate(() => {
      window.repeats = 0;
      addEventListener("keydown", (event) => (window.repeats += event.repeat), true);
    });
    await game.tab.type(twelveOnes);
    await game.tab.keyDown("Enter");
    await game.waitForQuestion(titleScreen);
    // Held on, past the moment after the end: the key repeats.
    await aMomentLater();
    await game.tab.keyDown("Enter");
    await game.tab.keyDown("Enter");
    await settle();
    await game.tab.keyUp("Enter");
    await settle();
    assert.equal(await game.transcript(), consoleTranscript(later, [twelveOnes]));
    assert.equal(await game.tab.evaluate(() => window.repeats), 2, "the key did not repeat");
    await game.tab.press("Enter");
    await game.waitUntil(
      (title) => document.getElementById("transcript")?.textContent === title,
      titleScreen,
      "a new game",
    );
  });
});

describe("Copy transcript", () => {
  // The clipboard as a browser may offer it: "takes" the text, "refuses"
  // it, or is "missing", as on a host served over plain http; and whether
  // the copy of a selection is refused. What reaches the clipboard either
  // way is kept for the test.
  function setClipboard({ clipboard, selection }) {
    window.copied = [];
    if (clipboard === "missing") {
      delete Navigator.prototype.clipboard;
    } else {
      navigator.clipboard.writeText = (text) => {
        if (clipboard === "refuses") return Promise.reject(new Error("the clipboard is locked"));
        window.copied.push(text);
        return Promise.resolve();
      };
    }
    if (selection === "refused") document.execCommand = () => false;
    // The browser's own copy of what is selected in the focused text area.
    document.addEventListener("copy", () => {
      const area = document.activeElement;
      window.copied.push(area.value.slice(area.selectionStart, area.selectionEnd));
    }, true);
  }

  const cases = [
    { clipboard: "takes", selection: "copied", said: "Copied" },
    { clipboard: "missing", selection: "copied", said: "Copied" },
    { clipboard: "refuses", selection: "copied", said: "Copied" },
    { clipboard: "missing", selection: "refused", said: "Select the text and copy it." },
    { clipboard: "refuses", selection: "refused", said: "Select the text and copy it." },
  ];
  for (const { clipboard, selection, said } of cases) {
    test(`a clipboard that ${clipboard === "missing" ? "is missing" : clipboard}, a selection ${selection}: ${said}`, async () => {
      const game = await openGame(browser, { second: newYear });
      await game.answer(twelveOnes);
      const shown = await game.tab.evaluate(() => {
        const copy = document.getElementById("copy");
        return copy.getClientRects().length > 0 && copy.textContent;
      });
      assert.equal(shown, "Copy transcript");
      await game.tab.evaluate(setClipboard, { clipboard, selection });
      await aMomentLater();
      await game.click("#copy");
      await game.waitUntil(() => document.getElementById("said").textContent !== "", null, "a word");
      const after = await game.tab.evaluate(() => {
        const status = document.getElementById("said");
        return {
          role: status.getAttribute("role"),
          said: status.textContent,
          copied: window.copied,
          areas: document.querySelectorAll("textarea").length,
        };
      });
      const copied = said === "Copied" ? [consoleTranscript(newYear, [twelveOnes])] : [];
      assert.deepEqual(after, { role: "status", said, copied, areas: 0 });
      // The text area of a copy by selection took the focus from it.
      if (clipboard !== "takes") assert.equal(await game.focused(), "Copy transcript");
      assert.deepEqual(await game.errors(), []);
    });
  }
});

// A page served over plain http from an address that is not loopback is
// no secure context: the browser gives it no navigator.clipboard at all.
const lanAddress = Object.values(networkInterfaces())
  .flat()
  .find((address) => address.family === "IPv4" && !address.internal)?.address;
const onLan = lanAddress ? test : test.skip;
onLan(`Copy transcript copies on a host served over plain http (${lanAddress ?? "no address but loopback here"})`, async () => {
  const server = await servePage({ host: lanAddress });
  try {
    const game = await openGame(browser, { url: `${server.origin}/wibblesnort.html` });
    await game.answer("0");
    const context = await game.tab.evaluate(() => {
      window.copied = [];
      document.addEventListener("copy", () => {
        const area = document.activeElement;
        window.copied.push(area.value.slice(area.selectionStart, area.selectionEnd));
      }, true);
      return { secure: isSecureContext, clipboard: typeof navigator.clipboard };
    });
    assert.deepEqual(context, { secure: false, clipboard: "undefined" });
    await aMomentLater();
    await game.click("#copy");
    await game.waitUntil(() => document.getElementById("said").textContent !== "", null, "a word");
    const after = await game.tab.evaluate(() => ({
      said: document.getElementById("said").textContent,
      copied: window.copied,
    }));
    assert.deepEqual(after, { said: "Copied", copied: [titleScreen + "0\n" + noAtTheStart] });
  } finally {
    await server.close();
  }
});

// What a tap or a click on the heels of the last answer finds where a
// digit stood, and what the same press does a moment later.
describe("a control of the end takes no press in its first half second", () => {
  const controls = [
    ["Play again", "#again"],
    ["Copy transcript", "#copy"],
  ];
  for (const how of ["tap", "click"]) {
    for (const [name, selector] of controls) {
      test(`a ${how} on ${name}`, async () => {
        const game = await openGame(browser, { second: newYear });
        await game.tab.evaluate(() => {
          window.copied = [];
          navigator.clipboard.writeText = (text) => {
            window.copied.push(text);
            return Promise.resolve();
          };
        });
        const ended = titleScreen + "0\n" + noAtTheStart;
        await game.press("0", how);
        await game[how](selector);
        await settle();
        const untouched = () =>
          game.tab.evaluate(() => ({
            transcript: document.getElementById("transcript").textContent,
            said: document.getElementById("said").textContent,
            copied: window.copied.length,
          }));
        assert.deepEqual(await untouched(), { transcript: ended, said: "", copied: 0 });
        await aMomentLater();
        await game[how](selector);
        if (name === "Play again") {
          await game.waitUntil(
            (title) => document.getElementById("transcript")?.textContent === title,
            titleScreen,
            "a new game",
          );
        } else {
          await game.waitUntil(() => window.copied.length === 1, null, "a copy");
          assert.deepEqual(await untouched(), { transcript: ended, said: "Copied", copied: 1 });
        }
      });
    }
  }
});

describe("Play again", () => {
  test("deals the next game in this page, with the server gone, and drops what was typed past the end", async () => {
    const server = await servePage();
    const next = later + 60;
    try {
      const game = await openGame(browser, { url: `${server.origin}/page.html?second=${later}` });
      await game.tab.evaluate(() => {
        window.samePage = true;
      });
      // Words past the twelfth answer, which the game never reads.
      await game.answer(twelveOnes + " 0 0");
      assert.equal(await game.transcript(), consoleTranscript(later, [twelveOnes + " 0 0"]));
      await server.close();
      await game.tab.evaluate((now) => {
        Date.now = () => now;
      }, next * 1000);
      await aMomentLater();
      await game.tab.press("Enter");
      await game.waitForQuestion();
      assert.equal(await game.transcript(), titleScreen);
      assert.equal(await game.focused(), "line");
      const state = await game.tab.evaluate(() => ({
        samePage: window.samePage === true,
        said: document.getElementById("said").textContent,
        end: document.getElementById("end").hidden,
      }));
      assert.deepEqual(state, { samePage: true, said: "", end: true });
      await game.answer(twelveOnes);
      assert.equal(await game.transcript(), consoleTranscript(next, [twelveOnes]));
      assert.notEqual(consoleTranscript(next, [twelveOnes]), consoleTranscript(later, [twelveOnes]));
      assert.deepEqual(server.requested, [`/page.html?second=${later}`]);
      assert.deepEqual(await game.errors(), []);
    } finally {
      await server.close();
    }
  });
});

describe("input as at the console", () => {
  // WebKit's field holds 524,288 characters, and cuts a longer paste
  // itself: there the longest line is one that it holds.
  const mebibyte = 1048576;
  const long =
    engineName === "webkit"
      ? [{ name: "524,288-character", length: 524288 }]
      : [
          { name: "16 MiB", length: 16 * mebibyte },
          { name: "64 MiB", length: 64 * mebibyte },
        ];
  for (const { name, length } of long) {
    test(`a ${name} line of words, then twelve 1s, plays the whole game`, async () => {
      const make = ({ length, ones }) =>
        "wibble ".repeat(Math.floor((length - ones.length) / 7)) + ones;
      const arg = { length, ones: twelveOnes };
      const game = await openGame(browser, { second: later });
      await paste(game, make, arg);
      await game.waitForQuestion(titleScreen);
      const seen = await transcriptIs(game, make, arg, afterTwelveOnes(later));
      assert.ok(seen.whole, JSON.stringify(seen));
      assert.ok(seen.length > length - 7, `only ${seen.length} characters in all`);
      assert.ok(seen.end.endsWith("FINAL SCORE: 10\n"));
      assert.deepEqual(await game.errors(), []);
    });
  }

  test("a NUL is a character of a word, not the end of the line", async () => {
    // Twelve 1s but for the third, which is "1" and a NUL, no answer.
    const make = () => "1 1 1\u0000 1 1 1 1 1 1 1 1 1 1";
    const game = await openGame(browser, { second: later });
    await paste(game, make);
    await game.waitForQuestion(titleScreen);
    const seen = await transcriptIs(game, make, undefined, afterTwelveOnes(later));
    assert.ok(seen.whole, JSON.stringify(seen));
  });

  test("a wait for a line that ends with none there waits on", async () => {
    const game = await openGame(browser);
    // Once, at its next wait (after the empty line below, whose line feed
    // is then what its buffer holds), the game is woken with no line to
    // take. Set by a script of the page's own, as the game's calls look
    // Module's functions up each time.
    await game.tab.evaluate(() => {
      const wakes = document.createElement("script");
      wakes.textContent = `{
        const { nextLine, takePiece } = Module;
        let early = true;
        let woken = false;
        Module.nextLine = () => {
          if (early) {
            early = false;
            woken = true;
            return Promise.resolve();
          }
          return nextLine();
        };
        Module.takePiece = (bytes) => {
          if (woken) {
            woken = false;
            return 0;
          }
          return takePiece(bytes);
        };
      }`;
      document.head.append(wakes);
    });
    await game.send("");
    await game.answer("0");
    assert.equal(await game.transcript(), titleScreen + "\n0\n" + noAtTheStart);
    assert.deepEqual(await game.errors(), []);
  });

  test("a game whose program fails says so, and takes no more answers", async () => {
    const game = await openGame(browser);
    // The program breaks at its next text. Set by a script of the page's
    // own, as Chromium does not report what fails in a driver's script.
    await game.tab.evaluate(() => {
      const breaks = document.createElement("script");
      breaks.textContent =
        "Module.showText = () => { throw new Error('the screen is gone'); };";
      document.head.append(breaks);
    });
    await game.send("1");
    await game.waitUntil(() => document.getElementById("said").textContent !== "", null, "a word");
    const page = await game.tab.evaluate(() => ({
      said: document.getElementById("said").textContent,
      field: document.getElementById("line").getClientRects().length > 0,
      digits: [...document.querySelectorAll(".digit")].some(
        (digit) => digit.getClientRects().length > 0,
      ),
    }));
    assert.match(page.said, /^The game has stopped: .*the screen is gone/);
    assert.deepEqual([page.field, page.digits], [false, false], "answers can still be sent");
    assert.equal(await game.focused(), "Play again");
    // Nor does an answer that reaches the hidden controls count.
    await game.tab.evaluate(() => {
      document.getElementById("line").value = "0";
      document.getElementById("answer").requestSubmit();
      document.querySelector(".digit").click();
    });
    await settle();
    assert.equal(await game.transcript(), titleScreen + "1\n");
  });
});
