"use strict";
// What the service keeps between requests: the seeded players (balances, owned items, friends, requests,
// groups and their chat) as they change, and the tokens it has handed out.
const crypto = require("crypto");
const fs = require("fs");
const path = require("path");

const ASSETS = path.join(__dirname, "..", "..", "..", "assets");

// The shop's catalogue is the one the shipped shop prefab offers: ids and prices come from there.
function shopCatalogue() {
  const prefab = JSON.parse(fs.readFileSync(path.join(ASSETS, "prefabs", "ItemShop.json"), "utf8"));
  const found = [];
  const visit = (node) => {
    if (Array.isArray(node)) return node.forEach(visit);
    if (!node || typeof node !== "object") return;
    if (Array.isArray(node.catalogue)) found.push(...node.catalogue);
    Object.values(node).forEach(visit);
  };
  visit(prefab);
  if (!found.length) throw new Error("the shop prefab holds no catalogue");
  return found.map((item) => ({ id: item.id, name: item.displayName, price: item.price || 0,
                                soldForBalance: !!item.soldForBalance }));
}

// "scrypt:<salt hex>:<digest hex>"; compared in constant time.
function passwordMatches(stored, given) {
  const [scheme, salt, digest] = String(stored || "").split(":");
  if (scheme !== "scrypt" || !salt || !digest || typeof given !== "string") return false;
  const expected = Buffer.from(digest, "hex");
  const actual = crypto.scryptSync(given, salt, expected.length);
  return crypto.timingSafeEqual(expected, actual);
}

class ServiceState {
  constructor(seed, options) {
    this.options = options;
    const defaults = () => ({ helpers: [0, 0, 0, 0], stats: [0, 0, 0], signIns: 0 });
    this.players = new Map(seed.players.map((p) => [p.playerId, Object.assign(defaults(), p)]));
    this.friends = new Set(seed.friends.map(([a, b]) => this.pairKey(a, b)));
    this.requests = seed.friendRequests.map((r) => ({ from: r.from, to: r.to }));
    this.conversations = new Map(seed.conversations.map((c) => [this.pairKey(...c.between), c.messages.slice()]));
    this.groups = seed.groups.map((g) => Object.assign({}, g, { members: g.members.slice(), messages: g.messages.slice() }));
    this.upgradeSlots = JSON.parse(JSON.stringify(seed.upgradeSlots));
    this.categories = seed.categories.slice();
    this.publicChat = seed.publicChat.slice();
    this.opponents = seed.opponents;
    this.catalogue = shopCatalogue();
    this.tokens = new Map();  // token -> {kind: "access" | "refresh", playerId, expires (ms since epoch)}
    this.purchases = [];
    this.matches = [];        // every match played, with the moves both sides made
    this.events = [];         // what the clients emitted, in order
  }

  pairKey(a, b) {
    return a < b ? `${a}:${b}` : `${b}:${a}`;
  }

  player(id) {
    return this.players.get(Number(id)) || null;
  }

  playerByName(username) {
    for (const player of this.players.values()) if (player.username === username) return player;
    return null;
  }

  signIn(username, password) {
    const player = this.playerByName(username);
    // A missing player costs the same hash as a wrong password.
    const ok = passwordMatches(player ? player.password : "scrypt:00:00", password);
    if (!ok || !player) return null;
    ++player.signIns;
    return player;
  }

  issue(kind, playerId) {
    const token = `${kind === "access" ? "at" : "rt"}-${crypto.randomBytes(24).toString("base64url")}`;
    const seconds = kind === "access" ? this.options.accessSeconds : this.options.refreshSeconds;
    this.tokens.set(token, { kind, playerId, expires: Date.now() + seconds * 1000 });
    return token;
  }

  // The player a live token of this kind belongs to; null when unknown, of the other kind or expired.
  holder(token, kind) {
    const entry = token ? this.tokens.get(token) : null;
    if (!entry || entry.kind !== kind || entry.expires <= Date.now()) return null;
    return this.player(entry.playerId);
  }

  // Every access token of the player runs out now; its refresh tokens stay good.
  expireAccess(playerId) {
    let count = 0;
    for (const entry of this.tokens.values()) {
      if (entry.kind === "access" && entry.playerId === playerId && entry.expires > Date.now()) {
        entry.expires = Date.now() - 1;
        ++count;
      }
    }
    return count;
  }

  revoke(playerId) {
    for (const [token, entry] of this.tokens) if (entry.playerId === playerId) this.tokens.delete(token);
  }

  areFriends(a, b) {
    return this.friends.has(this.pairKey(a, b));
  }

  friendsOf(id) {
    return [...this.players.values()].filter((p) => p.playerId !== id && this.areFriends(id, p.playerId));
  }

  requestsTo(id) {
    return this.requests.filter((r) => r.to === id).map((r) => this.player(r.from)).filter(Boolean);
  }

  addRequest(from, to) {
    if (from === to || this.areFriends(from, to) || this.requests.some((r) => r.from === from && r.to === to)) return false;
    this.requests.push({ from, to });
    return true;
  }

  removeRequest(from, to) {
    const before = this.requests.length;
    this.requests = this.requests.filter((r) => !(r.from === from && r.to === to));
    return this.requests.length !== before;
  }

  befriend(a, b) {
    this.removeRequest(a, b);
    this.removeRequest(b, a);
    this.friends.add(this.pairKey(a, b));
  }

  groupOf(id) {
    return this.groups.find((g) => g.members.includes(id)) || null;
  }

  relation(local, other) {
    if (this.areFriends(local, other)) return "friend";
    if (this.requests.some((r) => r.from === local && r.to === other)) return "sent";
    if (this.requests.some((r) => r.from === other && r.to === local)) return "received";
    return "none";
  }

  // What the control API's dump shows: everything but password hashes and token values.
  dump() {
    const players = [...this.players.values()].map(({ password, ...rest }) => rest);
    const tokens = [...this.tokens.values()].map((t) => ({ kind: t.kind, playerId: t.playerId,
                                                          live: t.expires > Date.now() }));
    return {
      players,
      friends: [...this.friends].map((key) => key.split(":").map(Number)),
      requests: this.requests,
      conversations: Object.fromEntries(this.conversations),
      groups: this.groups,
      upgradeSlots: this.upgradeSlots,
      publicChat: this.publicChat,
      catalogue: this.catalogue,
      purchases: this.purchases,
      matches: this.matches,
      tokens,
      events: this.events,
    };
  }
}

function loadState(options) {
  const seed = JSON.parse(fs.readFileSync(options.seed || path.join(__dirname, "seed.json"), "utf8"));
  return new ServiceState(seed, options);
}

module.exports = { loadState, passwordMatches };
