// The page played by touch alone, by mouse, by keyboard alone, and as a
// screen reader presents it: the accessibility tree and axe-core.

import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";

import {
  consoleTranscript,
  emulateScheme,
  engineName,
  launchBrowser,
  openGame,
  titleScreen,
} from "./browser.mjs";

const newYear = 1767225600;
const answers = "1 1 0 1 1 0 1 0 0 1 1 1".split(" ");
const desktop = { width: 1280, height: 800 };
const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// The name the title's frame is given: the words inside it.
const frameName =
  "WIBBLESNORT QUANDARY: The text adventure of incomprehensible binary decisions!";

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(() => browser?.close());

const fieldFocused = (game) => game.tab.evaluate(() => document.activeElement?.id === "line");

describe("by touch", () => {
  test("the buttons alone play a whole game, and nothing focuses the field", async () => {
    const game = await openGame(browser, { viewport: phone, second: newYear });
    // On a touch screen the field is left to the player's own tap.
    await game.tab.evaluate(() => document.activeElement.blur());
    const sizes = await game.tab.evaluate(() =>
      [...document.querySelectorAll(".digit")].map((button) => {
        const { width, height } = button.getBoundingClientRect();
        return { width, height };
      }),
    );
    for (const { width, height } of sizes) {
      assert.ok(width >= 44 && height >= 44, `a button of ${width} by ${height} px`);
    }
    await game.tap("#transcript");
    assert.equal(await fieldFocused(game), false, "a tap on the transcript focused the field");
    for (const answer of answers) {
      await game.press(answer, "tap");
      assert.equal(await fieldFocused(game), false, "a button focused the field");
    }
    assert.equal(await game.transcript(), consoleTranscript(newYear, answers));
    assert.equal(await game.focused(), "Play again");
    // Play again by touch: the next game, and still no keyboard.
    await new Promise((resolve) => setTimeout(resolve, 1000));
    await game.tap("#again");
    await game.waitUntil(
      (title) => document.getElementById("transcript").textContent === title,
      titleScreen,
      "a new game",
    );
    assert.equal(await fieldFocused(game), false, "Play again focused the field");
    assert.deepEqual(await game.errors(), []);
  });

  test("a tap on the field brings the keyboard for typing ahead", async () => {
    const game = await openGame(browser, { viewport: phone, second: newYear });
    await game.tab.evaluate(() => document.activeElement.blur());
    await game.press("1", "tap");
    await game.tap("#line");
    if (browser.canTouch) {
      assert.equal(await fieldFocused(game), true);
    } else {
      // A tap made by script does not focus; the player's would.
      await game.tab.evaluate(() => document.getElementById("line").focus());
    }
    await game.answer("1 0 1");
    await game.press("1", "tap");
    const rest = Array(7).fill("0");
    for (const digit of rest) {
      await game.press(digit, "tap");
    }
    assert.equal(
      await game.transcript(),
      consoleTranscript(newYear, ["1", "1 0 1", "1", ...rest]),
    );
  });
});

describe("with a mouse and a keyboard", () => {
  test("the field keeps the focus: a click on the transcript or a button puts it back", async () => {
    const game = await openGame(browser, { viewport: desktop, second: newYear });
    assert.equal(await game.focused(), "line", "no focus on load");
    await game.tab.evaluate(() => document.activeElement.blur());
    await game.click("#transcript");
    assert.equal(await game.focused(), "line");
    await game.press("1", "click");
    assert.equal(await game.focused(), "line", "a clicked button kept the focus");
    await game.answer("1");
    await game.press("0", "click");
    await game.answer("1 1 1 1 1 1 1 1 1");
    assert.equal(
      await game.transcript(),
      consoleTranscript(newYear, ["1", "1", "0", "1 1 1 1 1 1 1 1 1"]),
    );
  });
});

describe("by keyboard alone", () => {
  test("Tab goes to the field, the buttons and Play again, each visibly focused", async () => {
    const game = await openGame(browser, { viewport: desktop, second: newYear });
    const outline = () =>
      game.tab.evaluate(() => {
        const style = getComputedStyle(document.activeElement);
        return style.outlineStyle !== "none" && parseFloat(style.outlineWidth) >= 1;
      });
    assert.equal(await game.focused(), "line");
    assert.ok(await outline(), "the field shows no focus");
    await game.tab.press("Shift+Tab");
    assert.equal(await game.focused(), "transcript", "the transcript cannot be reached");
    assert.ok(await outline(), "the transcript shows no focus");
    await game.tab.press("Tab");
    for (const button of ["0", "1"]) {
      await game.tab.press("Tab");
      assert.equal(await game.focused(), button);
      assert.ok(await outline(), `button ${button} shows no focus`);
    }
    // Space and Enter on a button answer, and leave the focus there.
    const keys = [" ", "Enter"];
    for (const [turn, answer] of answers.entries()) {
      const button = await game.focused();
      if (button !== answer) await game.tab.press(answer === "0" ? "Shift+Tab" : "Tab");
      assert.equal(await game.focused(), answer);
      const seen = await game.transcript();
      await game.tab.press(keys[turn % 2]);
      await game.waitForQuestion(seen + answer + "\n");
    }
    assert.equal(await game.transcript(), consoleTranscript(newYear, answers));
    assert.equal(await game.focused(), "Play again", "the focus is not on Play again");
    assert.ok(await outline(), "Play again shows no focus");
  });

  test("the transcript scrolls back from the keyboard", async () => {
    const game = await openGame(browser, { viewport: { width: 1280, height: 400 }, second: newYear });
    await game.answer(answers.join(" "));
    await game.tab.press("Shift+Tab");
    assert.equal(await game.focused(), "transcript");
    const top = () => game.tab.evaluate(() => document.getElementById("transcript").scrollTop);
    const bottom = await top();
    assert.ok(bottom > 0, "the transcript does not scroll at all");
    for (let press = 0; press < 5; ++press) await game.tab.press("ArrowUp");
    await game.waitUntil(
      (bottom) => document.getElementById("transcript").scrollTop < bottom,
      bottom,
      "the arrow keys to scroll the transcript back",
    );
  });
});

// The contrast of two colours as WCAG 2 reckons it, from CSS's "rgb(...)".
function contrast(one, other) {
  const luminance = (colour) => {
    const [r, g, b] = colour.match(/[\d.]+/g).slice(0, 3).map((value) => {
      const c = Number(value) / 255;
      return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const [light, dark] = [luminance(one), luminance(other)].sort((a, b) => b - a);
  return (light + 0.05) / (dark + 0.05);
}

// The colours of every control on screen: its border and inside, and the
// outline of the one that has the focus.
function controlColours() {
  const paper = getComputedStyle(document.body).backgroundColor;
  return [...document.querySelectorAll("input, button")]
    .filter((control) => control.getClientRects().length > 0)
    .map((control) => {
      const style = getComputedStyle(control);
      const outlined = style.outlineStyle !== "none" && parseFloat(style.outlineWidth) > 0;
      return {
        name: control.id || control.textContent,
        focused: control === document.activeElement,
        paper,
        inside: style.backgroundColor,
        border: style.borderTopColor,
        outline: outlined ? style.outlineColor : null,
      };
    });
}

describe("by ear and by eye", () => {
  const paper = { light: "rgb(252, 252, 252)", dark: "rgb(16, 16, 16)" };
  for (const scheme of ["light", "dark"]) {
    describe(`in the ${scheme} scheme`, () => {
      // Chromium is told the scheme in each page; Firefox and WebKit are
      // started in it.
      let schemed;
      before(async () => {
        schemed = engineName === "chromium" ? browser : await launchBrowser(engineName, { scheme });
      });
      after(() => schemed !== browser && schemed?.close());
      async function open(viewport) {
        const game = await openGame(schemed, { viewport, second: newYear });
        if (engineName === "chromium") await emulateScheme(game.tab, scheme);
        const shown = await game.tab.evaluate(() => getComputedStyle(document.body).backgroundColor);
        assert.equal(shown, paper[scheme], `not ${scheme}`);
        return game;
      }

      for (const [where, viewport] of [["desktop", desktop], ["phone", phone]]) {
        test(`axe-core finds nothing at the title, mid-game and at the end (${where})`, async () => {
          const game = await open(viewport);
          assert.deepEqual(await game.accessibilityViolations(), [], "at the title");
          await game.answer("1 1 0 1 1");
          assert.deepEqual(await game.accessibilityViolations(), [], "mid-game");
          await game.answer("0 1 0 0 1 1 1");
          assert.match(await game.transcript(), /FINAL SCORE/);
          assert.deepEqual(await game.accessibilityViolations(), [], "at the end");
        });
      }

      test("every control's border, and the focus outline, stand out at 3:1 or more", async () => {
        const game = await open(desktop);
        const seen = [];
        const look = async () => seen.push(...(await game.tab.evaluate(controlColours)));
        // The field, then each button, focused from the keyboard in turn.
        await look();
        await game.tab.press("Tab");
        await look();
        await game.tab.press("Tab");
        await look();
        await game.tab.press("Shift+Tab");
        await game.tab.press("Shift+Tab");
        await game.answer(answers.join(" "));
        await look();
        await game.tab.press("Tab");
        await look();
        const names = new Set(seen.filter((c) => c.focused).map((c) => c.name));
        assert.deepEqual([...names], ["line", "0", "1", "again", "copy"], "not each control focused");
        const faint = [];
        for (const { name, focused, paper, inside, border, outline } of seen) {
          const state = `${name}${focused ? ", focused" : ""}`;
          for (const [what, colour, against] of [
            ["border on the page", border, paper],
            ["border on its inside", border, inside],
            ...(outline ? [["outline on the page", outline, paper]] : []),
          ]) {
            const ratio = contrast(colour, against);
            if (ratio < 3) faint.push(`${state}: ${what}, ${colour} on ${against}, ${ratio.toFixed(2)}:1`);
          }
          if (focused && !outline) faint.push(`${state}: no outline`);
        }
        assert.deepEqual(faint, []);
      });
    });
  }

  test("a screen reader hears the frame as one named image, and never the echo", async () => {
    const game = await openGame(browser, { viewport: desktop, second: newYear });
    await game.answer("yes 1");
    await game.answer("maybe 1 0");
    // What the log offers assistive technology, in every engine: its text
    // less what is hidden from it, with an image by its name.
    const offered = await game.tab.evaluate(() => {
      const log = document.getElementById("transcript");
      const parts = [];
      const walk = (node) => {
        if (node.nodeType === Node.TEXT_NODE) return parts.push(node.data);
        if (node.getAttribute("aria-hidden") === "true") return;
        if (node.getAttribute("role") === "img") return parts.push(`[${node.getAttribute("aria-label")}]`);
        node.childNodes.forEach(walk);
      };
      walk(log);
      return { text: parts.join(""), role: log.getAttribute("role"), label: log.getAttribute("aria-label") };
    });
    assert.equal(offered.role, "log");
    assert.equal(offered.label, "Game");
    assert.ok(offered.text.includes(`[${frameName}]`), "no named image");
    assert.doesNotMatch(offered.text, /00/, "zeros are read out");
    assert.doesNotMatch(offered.text, /yes 1|maybe 1 0/, "the echo is read out");
    assert.ok((await game.transcript()).includes("yes 1\n"), "the echo is not on screen");
    const heading = await game.tab.evaluate(() =>
      [...document.querySelectorAll("h1")].map((h1) => h1.textContent),
    );
    assert.deepEqual(heading, [await game.tab.evaluate(() => document.title)]);

    if (engineName !== "chromium") return;
    // Chromium's own accessibility tree, as a screen reader gets it.
    const nodes = [];
    const flatten = (node) => {
      nodes.push(node);
      (node.children ?? []).forEach(flatten);
    };
    flatten(await game.tab.accessibilityTree());
    const named = (role, name) => nodes.some((node) => node.role === role && node.name === name);
    assert.ok(named("log", "Game"), "no log named Game");
    assert.ok(named("image", frameName), "no image named for the title");
    assert.ok(named("textbox", "Your answer"), "no field named Your answer");
    assert.ok(named("button", "0") && named("button", "1"), "no buttons 0 and 1");
    assert.ok(named("heading", heading[0]), "no heading");
    const texts = nodes.map((node) => node.name ?? "");
    assert.ok(!texts.some((text) => /00/.test(text)), "zeros in the tree");
    assert.ok(!texts.some((text) => /yes 1|maybe 1 0/.test(text)), "the echo in the tree");
  });
});
