// The page on a desktop screen and on phones down to 320 CSS px: 80 columns
// where they fit, story lines that wrap where they do not, a title that is
// scaled down whole, and a transcript that follows the game.

import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";

import { consoleTranscript, launchBrowser, openGame, titleScreen } from "./browser.mjs";

const phone = { deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const screens = [
  { name: "desktop", viewport: { width: 1280, height: 800 } },
  { name: "640 px screen", viewport: { width: 640, height: 800 } },
  { name: "390 px phone", viewport: { width: 390, height: 844, ...phone } },
  { name: "320 px phone", viewport: { width: 320, height: 640, ...phone } },
];
const newYear = 1767225600;
const answers = "1 1 0 1 1 0 1 0 0 1 1 1".split(" ");
// A game with an event whose width break leaves room on its line for the
// next word even at 80 columns ("and a" / "suitcase inside of that").
const suitcase = newYear + 3;

// The rows of the title's frame, from the fixture: where they start in the
// transcript and how long they are.
// The console's margins of each, in columns of its 80.
const frameRows = [];
for (let start = 0; start < titleScreen.length; ) {
  const end = titleScreen.indexOf("\n", start);
  const row = titleScreen.slice(start, end);
  // From the first zero: the spaces before it are no part of the picture.
  const zeros = row.search(/\S/);
  if (/^ +00.*00$/.test(row)) {
    frameRows.push({ start: start + zeros, length: row.length - zeros, left: zeros, right: 80 - row.length });
  }
  start = end + 1;
}
const credit = (() => {
  const start = titleScreen.search(/\S/);
  return { start, length: titleScreen.indexOf("\n", start) - start };
})();

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(() => browser?.close());

// Where the transcript's text from `start` to `end` is drawn, and how the
// page sits on the screen.
function measure(start, end) {
  const transcript = document.getElementById("transcript");
  const range = document.createRange();
  let offset = 0;
  const walker = document.createTreeWalker(transcript, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const length = node.data.length;
    if (start >= offset && start <= offset + length) {
      range.setStart(node, start - offset);
    }
    if (end >= offset && end <= offset + length) {
      range.setEnd(node, end - offset);
    }
    offset += length;
  }
  const box = (element) => {
    const { top, bottom, left, right } = element.getBoundingClientRect();
    return { top, bottom, left, right };
  };
  const content = transcript.getBoundingClientRect();
  // The width of one column of the transcript's text.
  const probe = document.createElement("span");
  probe.style.font = getComputedStyle(transcript).font;
  probe.textContent = "0".repeat(10);
  document.body.append(probe);
  const column = probe.getBoundingClientRect().width / 10;
  probe.remove();
  return {
    lineTops: [...range.getClientRects()]
      .filter((rect) => rect.width > 0)
      .map((rect) => Math.round(rect.top)),
    text: box(range),
    transcript: box(transcript),
    // The room for text: the transcript inside its scroll bar.
    room: { left: content.left + transcript.clientLeft, right: content.left + transcript.clientLeft + transcript.clientWidth },
    field: box(document.getElementById("line")),
    viewportHeight: window.visualViewport ? visualViewport.height : innerHeight,
    innerWidth,
    scrollWidth: transcript.scrollWidth,
    clientWidth: transcript.clientWidth,
    pageScrollWidth: document.documentElement.scrollWidth,
    column,
  };
}

// The characters after which the text from `start` to `end` goes on to a
// new line on screen.
function charactersBeforeBreaks(start, end) {
  const transcript = document.getElementById("transcript");
  const range = document.createRange();
  let offset = 0;
  const walker = document.createTreeWalker(transcript, NodeFilter.SHOW_TEXT);
  let node = walker.nextNode();
  const at = (index) => {
    while (index >= offset + node.data.length) {
      offset += node.data.length;
      node = walker.nextNode();
    }
    range.setStart(node, index - offset);
    range.setEnd(node, index - offset + 1);
    // WebKit adds an empty box at the end of the line before.
    return [...range.getClientRects()].find((rect) => rect.width > 0)?.top;
  };
  const before = [];
  let top = at(start);
  for (let index = start + 1; index < end; ++index) {
    const next = at(index);
    if (next !== undefined && top !== undefined && next > top + 1) {
      // A space at a break may be drawn at the end of the line or start the
      // next one.
      const text = transcript.textContent;
      before.push(text[index] === " " ? " " : text[index - 1]);
    }
    if (next !== undefined) top = next;
  }
  return before;
}

// Whether the line feed at `index` of `text` only fits a sentence to 80
// columns: between a small letter or a comma and a small letter, but not
// the question's ",\nor do you ".
function isWidthBreak(text, index) {
  const small = (c) => c >= "a" && c <= "z";
  const before = text[index - 1];
  return (
    (small(before) || before === ",") &&
    small(text[index + 1]) &&
    !text.startsWith("or do you ", index + 1)
  );
}

// How each line feed of the transcript between two other characters is
// shown: the row of the character before it and where that ends, the row
// of the character after, and the width of the room for text.
function lineFeedsShown() {
  const transcript = document.getElementById("transcript");
  const text = transcript.textContent;
  const nodes = [];
  const walker = document.createTreeWalker(transcript, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(), offset = 0; node; node = walker.nextNode()) {
    nodes.push({ node, offset });
    offset += node.data.length;
  }
  let which = 0;
  const range = document.createRange();
  const box = (index) => {
    while (index >= nodes[which].offset + nodes[which].node.data.length) ++which;
    const { node, offset } = nodes[which];
    range.setStart(node, index - offset);
    range.setEnd(node, index - offset + 1);
    // WebKit adds an empty box at the end of the line before.
    return [...range.getClientRects()].find((rect) => rect.width > 0);
  };
  const left = transcript.getBoundingClientRect().left + transcript.clientLeft;
  const shown = [];
  for (let index = text.indexOf("\n"); index >= 0; index = text.indexOf("\n", index + 1)) {
    if (index === 0 || text[index - 1] === "\n" || text[index + 1] === "\n") continue;
    if (index + 1 === text.length) break;
    const before = box(index - 1);
    const after = box(index + 1);
    if (!before || !after) continue;
    shown.push({
      index,
      newRow: after.top > before.top + 1,
      rowEnd: before.right - left,
    });
  }
  return { shown, room: transcript.clientWidth };
}

// The font sizes of every text on the page but the title's picture.
function fontSizes() {
  const sizes = {};
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const element = node.parentElement;
    if (!node.data.trim() || element.closest(".picture, .unseen, script")) continue;
    sizes[element.id || element.textContent.trim()] = parseFloat(getComputedStyle(element).fontSize);
  }
  for (const element of document.querySelectorAll("input, button")) {
    sizes[element.id || element.textContent] = parseFloat(getComputedStyle(element).fontSize);
  }
  return sizes;
}

for (const { name, viewport } of screens) {
  const wide = viewport.width >= 1000;
  describe(`on a ${name}`, () => {
    test("the title's frame is whole, one line a row, lined up, under its credit", async () => {
      const game = await openGame(browser, { viewport });
      assert.equal(await game.transcript(), titleScreen);
      const rows = [];
      for (const { start, length } of frameRows) {
        rows.push(await game.tab.evaluate(measure, start, start + length));
      }
      for (const [index, row] of rows.entries()) {
        assert.equal(new Set(row.lineTops).size, 1, `row ${index + 1} reflowed`);
        assert.ok(Math.abs(row.text.left - rows[0].text.left) < 0.5, `row ${index + 1} out of line`);
        assert.ok(Math.abs(row.text.right - rows[0].text.right) < 0.5, `row ${index + 1} out of line`);
        assert.ok(row.text.left >= row.room.left - 0.5, `row ${index + 1} cut on the left`);
        assert.ok(row.text.right <= row.room.right + 0.5, `row ${index + 1} cut on the right`);
      }
      // Where the console's 80 columns fit or not, the frame sits in them
      // as at the console, and they sit in the middle of the room (which
      // rounding may leave a little wider): the console's margins, and the
      // same room to spare on either side.
      const column = (rows[0].text.right - rows[0].text.left) / frameRows[0].length;
      const margins = {
        left: (rows[0].text.left - rows[0].room.left) / column,
        right: (rows[0].room.right - rows[0].text.right) / column,
      };
      const { left, right } = frameRows[0];
      const spare = { left: margins.left - left, right: margins.right - right };
      assert.ok(
        spare.left > -0.5 && spare.right > -0.5 && Math.abs(spare.left - spare.right) < 1,
        `the frame's margins are ${JSON.stringify(margins)} columns; at the console, ${left} and ${right}`,
      );
      const above = await game.tab.evaluate(measure, credit.start, credit.start + credit.length);
      assert.equal(new Set(above.lineTops).size, 1, "the credit wrapped");
      assert.ok(above.text.bottom <= rows[0].text.top + 0.5, "the credit is not above the frame");
      const middle = (box) => (box.left + box.right) / 2;
      assert.ok(
        Math.abs(middle(above.text) - middle(rows[0].text)) < column,
        "the credit is not centred over the frame",
      );
      // The page is laid out at the screen's own width, not zoomed out.
      assert.equal(above.innerWidth, viewport.width);
      assert.ok(above.pageScrollWidth <= viewport.width, "the page scrolls sideways");
      assert.ok(above.scrollWidth <= above.clientWidth, "the transcript scrolls sideways");
      if (wide) {
        assert.ok(above.clientWidth / column >= 80, "fewer than 80 columns");
      }
      for (const [what, size] of Object.entries(await game.tab.evaluate(fontSizes))) {
        assert.ok(size >= 14, `${what}: ${size} px`);
      }
    });

    const wraps = "lines wider than the screen wrap at a space or a hyphen";
    test(wide ? "no line of a whole game wraps" : wraps, async () => {
      const game = await openGame(browser, { viewport, second: newYear });
      await game.answer(answers.join(" "));
      const text = await game.transcript();
      const after = text.indexOf("\n", frameRows.at(-1).start) + 1;
      let wrapped = 0;
      for (let start = after; start < text.length; ) {
        const end = text.indexOf("\n", start);
        const line = text.slice(start, end);
        if (line !== "") {
          const place = await game.tab.evaluate(measure, start, end);
          const lines = new Set(place.lineTops).size;
          if (lines === 1 && line.length * place.column > place.clientWidth + 0.5) {
            assert.fail(`runs off the screen: ${line}`);
          }
          if (lines > 1) {
            ++wrapped;
            const breaks = await game.tab.evaluate(charactersBeforeBreaks, start, end);
            // At a space, or after the hyphen of a word such as "hot-air".
            assert.ok(
              breaks.every((c) => c === " " || c === "-"),
              `wrapped inside a word: ${line}`,
            );
          }
          if (wide) assert.equal(lines, 1, `wrapped: ${line}`);
        }
        start = end + 1;
      }
      const place = await game.tab.evaluate(measure, 0, 1);
      assert.ok(place.pageScrollWidth <= viewport.width, "the page scrolls sideways");
      assert.ok(place.scrollWidth <= place.clientWidth, "the transcript scrolls sideways");
      if (!wide) assert.ok(wrapped > 0, "no line was wide enough to wrap");
    });

    test(
      wide
        ? "every line feed is a line end, and the end has Play again and Copy transcript"
        : "paragraphs flow at the screen's width, and the end has Play again and Copy transcript",
      async () => {
        const game = await openGame(browser, { viewport, second: suitcase });
        await game.answer(answers.join(" "));
        const text = await game.transcript();
        // What a selection copies is the console's text, width breaks and all.
        assert.equal(text, consoleTranscript(suitcase, [answers.join(" ")]));
        assert.ok(text.includes("and a\nsuitcase"), "not the game with the suitcase");
        const { shown, room } = await game.tab.evaluate(lineFeedsShown);
        const { column } = await game.tab.evaluate(measure, 0, 1);
        let widthBreaks = 0;
        for (const { index, newRow, rowEnd } of shown) {
          const around = JSON.stringify(text.slice(Math.max(0, index - 30), index + 30));
          if (wide || !isWidthBreak(text, index)) {
            assert.ok(newRow, `a line feed is not a line end: ${around}`);
            continue;
          }
          ++widthBreaks;
          if (!newRow) continue;
          // A row may end there only if the next word, after a space, would
          // not have fitted on it.
          const word = text.slice(index + 1).match(/^\S+/)[0];
          assert.ok(
            rowEnd + (1 + word.length) * column > room + 0.5,
            `a line end where "${word}" would have fitted: ${around}`,
          );
        }
        assert.ok(wide || widthBreaks > 0, "the game had no width break to flow");
        const end = await game.tab.evaluate(() => {
          const shows = (element) => element.getClientRects().length > 0;
          const inView = (element) => {
            const { top, bottom } = element.getBoundingClientRect();
            return top >= 0 && bottom <= (window.visualViewport?.height ?? innerHeight) + 1;
          };
          const copy = document.getElementById("copy");
          const again = document.getElementById("again");
          return {
            field: shows(document.getElementById("line")),
            form: shows(document.getElementById("answer")),
            again: shows(again) && inView(again),
            copy: shows(copy) && inView(copy) && copy.textContent,
          };
        });
        assert.deepEqual(
          end,
          { field: false, form: false, again: true, copy: "Copy transcript" },
          "the end of the game",
        );
        assert.equal(await game.focused(), "Play again");
      },
    );

    test("the newest line and the field stay in view after each answer", async () => {
      const game = await openGame(browser, { viewport, second: newYear });
      for (const [turn, answer] of answers.entries()) {
        if (turn === 6 && game.tab.page && viewport.isMobile) {
          // A phone's keyboard comes up and takes the lower part of the screen.
          const height = Math.round(viewport.height * 0.55);
          await game.tab.page.setViewport({ ...viewport, height });
          // The page hears of it at its next frames, before a person answers.
          await game.tab.evaluate(
            () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))),
          );
        }
        await game.answer(answer);
        const length = (await game.transcript()).trimEnd().length;
        const place = await game.tab.evaluate(measure, length - 1, length);
        const { text, transcript, field, viewportHeight } = place;
        assert.ok(
          text.top >= transcript.top - 1 && text.bottom <= transcript.bottom + 1,
          `after answer ${turn + 1}: the newest line is scrolled out of the transcript`,
        );
        assert.ok(transcript.bottom <= viewportHeight + 1, `after answer ${turn + 1}: transcript below the screen`);
        assert.ok(field.top >= 0 && field.bottom <= viewportHeight + 1, `after answer ${turn + 1}: field off the screen`);
      }
      assert.match(await game.transcript(), /FINAL SCORE: 2\n$/);
    });
  });
}

// At the end, whatever the width, Copy transcript's word, the longer one of
// a copy that could not happen, takes no row from the transcript: the
// final score stays where it was, in view.
describe("the final score stays in view after Copy transcript", () => {
  for (const width of [320, 360, 390, 640, 1280]) {
    test(`${width} px wide`, async () => {
      const viewport = width < 600 ? { width, height: 700, ...phone } : { width, height: 700 };
      const game = await openGame(browser, { viewport, second: newYear });
      await game.answer(answers.join(" "));
      const text = await game.transcript();
      const score = text.lastIndexOf("FINAL SCORE");
      const place = () => game.tab.evaluate(measure, score, text.length - 1);
      const before = await place();
      await game.tab.evaluate(() => {
        navigator.clipboard.writeText = () => Promise.reject(new Error("the clipboard is locked"));
        document.execCommand = () => false;
      });
      await sleep(1000);
      await game.click("#copy");
      await game.waitUntil(() => document.getElementById("said").textContent !== "", null, "a word");
      const after = await place();
      assert.deepEqual(after.transcript, before.transcript, "the transcript moved");
      for (const [when, { text, transcript }] of [["before", before], ["after", after]]) {
        assert.ok(
          text.top >= transcript.top - 1 && text.bottom <= transcript.bottom + 1,
          `${when} Copy: the final score lies at ${text.top}-${text.bottom} px, the transcript at ${transcript.top}-${transcript.bottom}`,
        );
      }
    });
  }
});
