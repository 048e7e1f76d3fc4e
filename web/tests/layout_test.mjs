// The page on a desktop screen and on a phone: lines that never reflow, a
// field that any tap focuses, and a transcript that follows the game.

import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";

import { launchChromium, openGame } from "./browser.mjs";

const screens = [
  { name: "desktop", viewport: { width: 1280, height: 800 } },
  {
    name: "phone",
    viewport: {
      width: 390,
      height: 844,
      deviceScaleFactor: 3,
      isMobile: true,
      hasTouch: true,
    },
  },
];

let chromium;
before(async () => {
  chromium = await launchChromium();
});
after(() => chromium?.close());

// Where on screen the transcript's text from `start` to `end` is drawn, and
// how the transcript and the field sit in the visual viewport.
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
  return {
    lineTops: [...range.getClientRects()].map((rect) => Math.round(rect.top)),
    text: box(range),
    transcript: box(transcript),
    field: box(document.getElementById("line")),
    viewportHeight: visualViewport.height,
    innerWidth,
    clientWidth: transcript.clientWidth,
    scrollWidth: transcript.scrollWidth,
    pageScrollWidth: document.documentElement.scrollWidth,
  };
}

function assertInView(place, what) {
  const { text, transcript, field, viewportHeight } = place;
  assert.ok(
    text.top >= transcript.top - 1 && text.bottom <= transcript.bottom + 1,
    `${what}: the newest line is scrolled out of the transcript`,
  );
  assert.ok(
    transcript.bottom <= viewportHeight + 1,
    `${what}: the transcript runs past the bottom of the screen`,
  );
  assert.ok(
    field.top >= 0 && field.bottom <= viewportHeight + 1,
    `${what}: the field is off the screen`,
  );
}

for (const { name, viewport } of screens) {
  describe(`on a ${name} screen`, () => {
    test("each framed row of the title stays on one line", async () => {
      const game = await openGame(chromium.browser, { viewport });
      const text = await game.transcript();
      const rowStart = text.indexOf("       0000");
      const rows = text.slice(rowStart).split("\n").slice(0, 7);
      assert.equal(rows.length, 7);
      let start = rowStart;
      let rowWidth = 0;
      for (const row of rows) {
        assert.equal(row.length, 71);
        const place = await game.page.evaluate(measure, start, start + 71);
        assert.equal(new Set(place.lineTops).size, 1, `reflowed: ${row}`);
        rowWidth = place.text.right - place.text.left;
        start += 72;
      }
      const place = await game.page.evaluate(measure, 0, 1);
      // The page is laid out at the screen's own width, not zoomed out.
      assert.equal(place.innerWidth, viewport.width);
      assert.ok(place.pageScrollWidth <= viewport.width, "page scrolls sideways");
      const columns = place.clientWidth / (rowWidth / 71);
      if (name === "desktop") {
        assert.ok(columns >= 80, `room for ${columns} columns only`);
        assert.ok(place.scrollWidth <= place.clientWidth, "title scrolls sideways");
      } else {
        assert.ok(place.scrollWidth > place.clientWidth, "title squeezed in");
      }
    });

    test("a tap or click on the transcript focuses the field", async () => {
      const game = await openGame(chromium.browser, { viewport });
      const focused = () => game.page.evaluate(() => document.activeElement.id);
      assert.equal(await focused(), "line", "no focus on load");
      await game.page.evaluate(() => document.activeElement.blur());
      assert.equal(await focused(), "");
      const box = await (await game.page.$("#transcript")).boundingBox();
      const [x, y] = [box.x + box.width / 2, box.y + box.height / 3];
      if (viewport.hasTouch) {
        await game.page.touchscreen.tap(x, y);
      } else {
        await game.page.mouse.click(x, y);
      }
      assert.equal(await focused(), "line");
      await game.answer("1");
    });

    test("the newest line and the field stay in view after each answer", async () => {
      const game = await openGame(chromium.browser, {
        viewport,
        second: 1767225600,
      });
      const answers = "1 1 0 1 1 0 1 0 0 1 1 1".split(" ");
      for (const [turn, answer] of answers.entries()) {
        if (turn === 6) {
          // A phone's keyboard comes up and takes the lower part of the screen.
          const height = Math.round(viewport.height * 0.55);
          await game.page.setViewport({ ...viewport, height });
        }
        await game.answer(answer);
        const length = (await game.transcript()).trimEnd().length;
        const place = await game.page.evaluate(measure, length - 1, length);
        assertInView(place, `after answer ${turn + 1}`);
      }
      assert.match(await game.transcript(), /FINAL SCORE: 2\n$/);
    });
  });
}
