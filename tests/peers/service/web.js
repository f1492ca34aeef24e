"use strict";
// The web API: the paths the client sends to, under the service's root, with the replies its records read.
// Paths come from the client's texts headers. Requests but the sign-in, the status checks and the network probe
// carry a bearer access token; an expired or unknown one is answered 401, which the client meets with a refresh.
const { header } = require("./texts");

const session = header("api/session/SessionTexts.h");
const api = header("api/ApiTexts.h");
const shop = header("screens/shop/ShopTexts.h");
const social = header("screens/social/SocialTexts.h");
const images = header("ui/images/ImagesTexts.h");
const group = header("screens/group/GroupTexts.h");
const controller = header("online/controller/ControllerTexts.h");
const forms = header("api/forms/FormsTexts.h");

const [SIGN_IN_PATH, NAME_FIELD, PASSWORD_FIELD] = session.kFormSignIn;
const [CREDENTIAL_PATH] = session.kCredentialSignIn;
const SEARCH_PATH = social.kSearchPath.split("?")[0];
const SEARCH_QUERY = social.kSearchPath.split("?")[1].replace(/=$/, "");
const CONVERSATION_PATTERN = new RegExp(
  "^" + social.kConversationPath.replace(/[.*+?^$()|[\]\\]/g, "\\$&").replace(/\{\}/g, "(-?\\d+)") + "$");
// A 1x1 PNG: what every picture of the service looks like.
const PICTURE = Buffer.from(
  "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==", "base64");

function summary(state, local, player) {
  return { playerId: player.playerId, playerName: player.playerName, level: player.level,
           pictureRef: player.pictureRef, rank: player.presence, date: lastMessageDate(state, local, player.playerId),
           badgeValue: player.badgeValue, unreadCount: 0 };
}

function lastMessageDate(state, a, b) {
  const messages = state.conversations.get(state.pairKey(a, b)) || [];
  return messages.length ? messages[messages.length - 1].time : "";
}

function entry(state, local, player) {
  return { playerId: player.playerId, name: player.playerName, pictureUrl: player.pictureRef, level: player.level,
           badgeValue: player.badgeValue, status: player.presence, relation: state.relation(local, player.playerId) };
}

function signInUser(player) {
  return {
    playerId: player.playerId, playerName: player.playerName, pictureRef: player.pictureRef,
    profileText: player.profileText, level: player.level, xp: player.xp, nextLevelXp: player.nextLevelXp,
    currentItemKind: 0, currentItemCount: 0, items: ownedItems(player),
  };
}

function ownedItems(player) {
  return player.items.map((id) => ({ id, flag: id === player.equipped ? 1 : 0 }));
}

function counters(player) {
  const [h1, h2, h3, h4] = player.helpers;
  return { balance: player.balance, helper1Count: h1, helper2Count: h2, helper3Count: h3, helper4Count: h4 };
}

function memberRecord(state, groupRecord, id) {
  const player = state.player(id);
  return { groupId: groupRecord.id, playerId: id, role: id === groupRecord.owner ? group.kRoleLeader : group.kRoleRecruit,
           playerName: player.playerName, pictureAddress: player.pictureRef, level: player.level, points: player.xp };
}

function groupMessage(state, groupRecord, message) {
  const sender = state.player(message.from);
  return { senderId: message.from, text: message.text, timeText: message.time, senderName: sender.playerName,
           senderPicture: sender.pictureRef, kind: group.kMessageKindPlain,
           senderRole: message.from === groupRecord.owner ? group.kRoleLeader : group.kRoleRecruit };
}

function groupListing(state, groupRecord) {
  return { id: groupRecord.id, name: groupRecord.name, level: 1, memberCount: groupRecord.members.length,
           joinType: groupRecord.kind === 1 ? "closed" : "open", totalPoints: groupRecord.points };
}

function sharedList(state, player) {
  const own = state.groupOf(player.playerId);
  const groups = state.groups.map((g) => groupListing(state, g));
  if (!own) return { success: true, message: "", group: { id: -1 }, members: [], messages: [], progress: {}, groups };
  return {
    success: true, message: "",
    group: { id: own.id, name: own.name, description: "", level: 1, xp: own.points, standing: 1, previousStanding: 1,
             joinType: own.kind === 1 ? "closed" : "open" },
    members: own.members.map((id) => memberRecord(state, own, id)),
    messages: own.messages.map((m) => groupMessage(state, own, m)),
    progress: {},
    groups,
  };
}

function userData(state, player) {
  return {
    success: true, message: "",
    user: signInUser(player),
    prices: counters(player),
    items: ownedItems(player),
    // The sign-up form's row stays shown.
    rowVisibility: { [forms.kSignUpHiddenRowKey]: controller.kRowShowValue },
    // A player signed in before: the first-visit panel stays closed.
    signInCount: { count: player.signIns },
    upgradeSlots: { slotState: state.upgradeSlots.slotState },
    collection: [],
    // The statistics panel's record: three stats, the bonus and its total, the level, the equipment percent.
    stats: { success: true, message: "", value1: player.stats[0], value2: player.stats[1], value3: player.stats[2],
             value4: 0, value5: 0, value6: player.level, value7: 0, value8: 0, value9: 0 },
    categoryItems: state.categories,
    stateIcons: [],
  };
}

// The friend-request family: the body's one id field per path, and what each does.
function playerRequest(state, local, path, body, notify) {
  const ids = { [api.kUserIdPathA]: body.thirdId, [api.kUserIdPathB]: body.firstId,
                [api.kUserIdPathC]: body.secondId, [api.kUserIdPathD]: body.firstId };
  const other = state.player(ids[path]);
  const refuse = (message) => ({ status: "refused", error: true, message });
  if (!other || other.playerId === local.playerId) return refuse("No such player.");
  const a = local.playerId;
  const b = other.playerId;
  if (path === api.kUserIdPathA) {  // accept the other's request
    if (!state.removeRequest(b, a)) return refuse("There is no request from this player.");
    state.befriend(a, b);
    notify(b, social.kNewFriendEvent, summary(state, b, local));
  } else if (path === api.kUserIdPathC) {  // decline it
    if (!state.removeRequest(b, a)) return refuse("There is no request from this player.");
  } else if (path === api.kUserIdPathD) {  // send one
    if (!state.addRequest(a, b)) return refuse("A request or a friendship is there already.");
    notify(b, social.kRequestAddEvent, entry(state, b, local));
  } else {  // withdraw one
    if (!state.removeRequest(a, b)) return refuse("There is no request to this player.");
    notify(b, social.kRequestRemoveEvent, entry(state, b, local));
  }
  return { status: api.kUserIdSuccessStatus, error: false, message: "", user: entry(state, a, other) };
}

function buy(state, player, itemId) {
  const item = state.catalogue.find((i) => i.id === itemId);
  if (!item || !item.soldForBalance) return { success: false, message: "This item is not for sale.", itemId };
  if (player.items.includes(itemId)) return { success: false, message: "You own this item already.", itemId };
  if (player.balance < item.price) return { success: false, message: "Your balance is too low.", itemId };
  player.balance -= item.price;
  player.items.push(itemId);
  state.purchases.push({ playerId: player.playerId, itemId, price: item.price, balance: player.balance });
  return { success: true, message: "", itemId, balance: player.balance, price: item.price };
}

function upgrade(state, player, slot) {
  const cost = state.upgradeSlots.cost;
  if (!Number.isInteger(slot) || slot < 1) return { success: false, message: "No such slot." };
  if (player.balance < cost) return { success: false, message: "Your balance is too low." };
  player.balance -= cost;
  return { success: true, message: "", data: { slot, balance: player.balance, cost } };
}

function bearer(request) {
  const value = request.headers.authorization || "";
  return value.startsWith(api.kBearerPrefix) ? value.slice(api.kBearerPrefix.length) : "";
}

// {status, body} for one request, or null when no route takes it. `notify(playerId, event, payload)` tells
// a player's live sockets.
function answer(state, request, url, body, notify) {
  const route = url.pathname.replace(/^\/+/, "");
  const method = request.method;
  const json = () => {
    try {
      return body.length ? JSON.parse(body.toString("utf8")) : {};
    } catch {
      return null;
    }
  };
  const ok = (reply) => ({ status: 200, body: reply });

  if (method === "GET" && route === session.kStatusPath) return ok({ code: 0, status: 0 });
  // The session manager's network probe: any 200 tells it the service is reachable.
  if (method === "GET" && route === session.kProbePath) return ok({ success: true });
  if (method === "POST" && route === session.kVersionPath) return ok({ isCurrent: true, updateRequired: false });
  if (method === "POST" && route === SIGN_IN_PATH) {
    const form = new URLSearchParams(body.toString("utf8"));
    const player = state.signIn(form.get(NAME_FIELD) || "", form.get(PASSWORD_FIELD) || "");
    if (!player) return ok({ result: "refused", message: "Wrong name or password.", code: 1 });
    return ok({ result: session.kSuccessWord, message: "", code: 0, accessToken: state.issue("access", player.playerId),
                refreshToken: state.issue("refresh", player.playerId), user: signInUser(player) });
  }
  // The browser sign-in would need the identity provider's keys to check its token: not offered here.
  if (method === "POST" && route === CREDENTIAL_PATH)
    return ok({ result: "refused", message: "This service offers no browser sign-in.", code: 1 });
  if (method === "POST" && route === api.kRefreshPath) {
    const player = state.holder(bearer(request), "refresh");
    if (!player) return { status: 401, body: { success: false, message: "unauthorized" } };
    const accessToken = state.issue("access", player.playerId);
    return ok({ accessToken, expiry: Math.floor(state.tokens.get(accessToken).expires / 1000) });
  }
  if (method === "GET" && route.startsWith(`${images.kPicturePath}/`))
    return { status: 200, body: PICTURE, contentType: "image/png" };

  const player = state.holder(bearer(request), "access");
  const known = routeKnown(method, route);
  if (!known) return null;
  if (!player) return { status: 401, body: { success: false, message: "unauthorized" } };
  const local = player.playerId;

  if (route === session.kUserDataPath) return ok(userData(state, player));
  if (route === api.kPlayerListPath) return ok(state.friendsOf(local).map((p) => summary(state, local, p)));
  if (route === api.kAuthorizedQueryPath)
    return ok({ message: "", entries: state.requestsTo(local).map((p) => entry(state, local, p)) });
  if (route === api.kFeedRefreshPath) return ok({ message: "", key: `feed-${local}`, entries: [] });
  if (route === api.kTabScreenPath) return ok({ success: true, message: "", panel: "Tab1" });
  if (route === api.kSharedListPath) return ok(sharedList(state, player));
  if (route === SEARCH_PATH) {
    const query = (url.searchParams.get(SEARCH_QUERY) || "").toLowerCase();
    const players = [...state.players.values()]
      .filter((p) => p.playerId !== local && query && p.playerName.toLowerCase().includes(query))
      .map((p) => entry(state, local, p));
    return ok({ succeeded: true, message: "", players });
  }
  const conversation = CONVERSATION_PATTERN.exec(route);
  if (conversation) {
    const partner = Number(conversation[1]);
    const messages = (state.conversations.get(state.pairKey(local, partner)) || []).map((m) => ({
      senderId: m.from, receiverId: m.from === local ? partner : local, text: m.text, timeText: m.time }));
    return ok({ succeeded: true, message: "", messages: Number(conversation[2]) > 1 ? [] : messages });
  }

  const data = json();
  if (data === null || typeof data !== "object") return { status: 400, body: { success: false, message: "bad body" } };
  if (route === shop.kShopBuyPath) return ok(buy(state, player, data.itemId));
  if (route === shop.kShopEquipPath) {
    if (!player.items.includes(data.itemId)) return ok({ success: false, message: "You do not own it.", itemId: data.itemId });
    player.equipped = data.itemId;
    return ok({ success: true, message: "", itemId: data.itemId });
  }
  if (route === api.kUpgradeSlotPath) return ok(upgrade(state, player, data.slot));
  return ok(playerRequest(state, player, route, data, notify));
}

function routeKnown(method, route) {
  const get = [session.kUserDataPath, api.kPlayerListPath, api.kAuthorizedQueryPath, api.kFeedRefreshPath,
               api.kTabScreenPath, api.kSharedListPath, SEARCH_PATH];
  const post = [shop.kShopBuyPath, shop.kShopEquipPath, api.kUpgradeSlotPath, api.kUserIdPathA, api.kUserIdPathB,
                api.kUserIdPathC, api.kUserIdPathD];
  if (method === "GET") return get.includes(route) || CONVERSATION_PATTERN.test(route);
  return method === "POST" && post.includes(route);
}

// Handles one HTTP request of the client; false when it is not a web API path (the socket server's own
// requests pass through untouched).
function handle(state, request, response, notify, log) {
  const url = new URL(request.url, "http://127.0.0.1");
  if (url.pathname.startsWith("/socket.io/")) return false;
  const chunks = [];
  request.on("data", (chunk) => chunks.push(chunk));
  request.on("end", () => {
    let reply;
    try {
      reply = answer(state, request, url, Buffer.concat(chunks), notify);
    } catch (error) {
      log(`web request ${request.method} ${url.pathname} failed: ${error.message}`);
      reply = { status: 500, body: { success: false, message: "internal error" } };
    }
    if (!reply) reply = { status: 404, body: { success: false, message: "no such path" } };
    state.events.push({ web: `${request.method} ${url.pathname}`, status: reply.status });
    const payload = Buffer.isBuffer(reply.body) ? reply.body : Buffer.from(JSON.stringify(reply.body));
    response.writeHead(reply.status, { "Content-Type": reply.contentType || "application/json",
                                       "Content-Length": payload.length, "Cache-Control": "no-store" });
    response.end(payload);
  });
  return true;
}

module.exports = { handle, summary, entry };
