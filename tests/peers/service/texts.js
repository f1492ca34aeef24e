"use strict";
// The client's own fixed texts (paths, event names, payload keys), read from its headers so that the service
// and the client share one source. A name that a header does not hold stops the service at start.
const fs = require("fs");
const path = require("path");

const SOURCE_ROOT = path.join(__dirname, "..", "..", "..", "mossgrove");

// `inline constexpr std::string_view kName = "text";` and `inline constexpr int kName = 3;`, and struct
// constants `inline constexpr Type kName{"a", "b"};` as their string members in order.
function readHeader(relative) {
  const text = fs.readFileSync(path.join(SOURCE_ROOT, relative), "utf8");
  const found = {};
  const scalar = /inline\s+constexpr\s+(?:std::string_view|int|float|double|std::size_t)\s+(k\w+)\s*=\s*("(?:[^"\\]|\\.)*"|[-\d.]+f?)\s*;/g;
  for (const match of text.matchAll(scalar)) {
    const value = match[2];
    found[match[1]] = value.startsWith('"') ? JSON.parse(value) : Number(value.replace(/f$/, ""));
  }
  const record = /inline\s+constexpr\s+\w+\s+(k\w+)\s*\{((?:"(?:[^"\\]|\\.)*"|[^}"])*)\}\s*;/g;
  for (const match of text.matchAll(record)) {
    found[match[1]] = [...match[2].matchAll(/"((?:[^"\\]|\\.)*)"/g)].map((m) => JSON.parse(`"${m[1]}"`));
  }
  return new Proxy(found, {
    get(target, name) {
      if (typeof name !== "string" || name in target || name === "then" || name === "toJSON") return target[name];
      throw new Error(`${relative} has no constant ${name}`);
    },
  });
}

const cache = new Map();
function header(relative) {
  if (!cache.has(relative)) cache.set(relative, readHeader(relative));
  return cache.get(relative);
}

module.exports = { header };
