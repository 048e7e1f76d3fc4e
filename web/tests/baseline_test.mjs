// The page's scripts, as built into it, hold nothing that the oldest
// browsers the page is for cannot parse or run: Safari 14 (iOS 14), Firefox
// 78 and Chrome 80. The rule set is ESLint's ECMAScript-feature plugin up to
// ES2020, which all three have, less what Safari 14 lacks of it (a regular
// expression's lookbehind), and structuredClone, which is no part of
// ECMAScript.

import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { test } from "node:test";
import { fileURLToPath } from "node:url";

import { ESLint } from "eslint";
import ecmaScriptFeatures from "eslint-plugin-es-x";

const pagePath =
  process.env.WIBBLESNORT_PAGE ??
  fileURLToPath(new URL("../../build-web/wibblesnort.html", import.meta.url));

const rules = {
  ...ecmaScriptFeatures.configs["flat/restrict-to-es2020"].rules,
  "es-x/no-regexp-lookbehind-assertions": "error",
  "no-restricted-globals": ["error", "structuredClone"],
};
const linter = (aggressive, rules) =>
  new ESLint({
    overrideConfigFile: true,
    overrideConfig: [
      {
        languageOptions: { ecmaVersion: "latest", sourceType: "script" },
        plugins: { "es-x": ecmaScriptFeatures },
        settings: { "es-x": { aggressive } },
        rules,
      },
    ],
  });
const linters = [
  // A method such as `at` is known by its name alone here, whatever it is
  // called on, as a value's type is often not known without running the
  // script. Iterators' helpers are left to the next pass: they share their
  // names with the methods of arrays, such as map and filter.
  linter(
    true,
    Object.fromEntries(
      Object.entries(rules).filter(([rule]) => !rule.startsWith("es-x/no-iterator-prototype-")),
    ),
  ),
  // Every rule, on what the plugin can tell the type of.
  linter(false, rules),
];

// What the rule set finds in `source`: one "line:column rule" each.
async function pastTheBaseline(source) {
  const found = new Set();
  for (const eslint of linters) {
    const [result] = await eslint.lintText(source);
    for (const m of result.messages) found.add(`${m.line}:${m.column} ${m.ruleId ?? m.message}`);
  }
  return [...found];
}

test("the page's scripts parse and run in Safari 14, Firefox 78 and Chrome 80", async () => {
  const html = readFileSync(pagePath, "utf8");
  const scripts = [...html.matchAll(/<script[^>]*>([\s\S]*?)<\/script>/g)].map((m) => m[1]);
  // The page's own script and the game's.
  assert.equal(scripts.length, 2, "not the two scripts the page is built with");
  for (const [index, script] of scripts.entries()) {
    assert.ok(script.length > 1000, `script ${index + 1} is nearly empty`);
    assert.deepEqual(await pastTheBaseline(script), [], `script ${index + 1}`);
  }
});

// What the rule set must find, so that a clean page says something.
const beyond = [
  ["a lookbehind", 'const flow = /(?<=[a-z])\\n/;', "es-x/no-regexp-lookbehind-assertions"],
  ["Array.prototype.at", "const last = [1, 2].at(-1);", "es-x/no-array-prototype-at"],
  ["structuredClone", "const copy = structuredClone({});", "no-restricted-globals"],
  ["Object.hasOwn", "const has = Object.hasOwn({}, 'a');", "es-x/no-object-hasown"],
  ["a private field", "class Game { #score = 0; }", "es-x/no-class-private-fields"],
  ["an iterator's map", "const m = 'a'.matchAll(/a/g).map(String);", "es-x/no-iterator-prototype-map"],
];
for (const [what, source, rule] of beyond) {
  test(`the check finds ${what}`, async () => {
    const found = await pastTheBaseline(source);
    assert.ok(found.some((message) => message.endsWith(` ${rule}`)), JSON.stringify(found));
  });
}
