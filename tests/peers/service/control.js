"use strict";
// The control API for tests, on a port of its own (127.0.0.1): what the service holds, and the few things a
// test makes happen on the service's side. Every route answers JSON.
const http = require("http");

function routes(state, sockets) {
  const playerId = (body) => {
    const id = Number(body.playerId);
    if (!state.player(id)) throw Object.assign(new Error(`no player ${body.playerId}`), { status: 400 });
    return id;
  };
  return {
    "GET /state": () => state.dump(),
    // {playerId}: every access token of the player runs out now (its refresh token stays good).
    "POST /expire-token": (body) => ({ expired: state.expireAccess(playerId(body)) }),
    // {playerId}: the service closes the player's live sockets; the client reconnects by itself.
    "POST /drop-socket": (body) => ({ dropped: sockets.drop(playerId(body)) }),
    // {from, to}: a seeded player asks `to` for friendship.
    "POST /friend-request": (body) => {
      const from = playerId({ playerId: body.from });
      const to = playerId({ playerId: body.to });
      if (!sockets.friendRequest(from, to))
        throw Object.assign(new Error("a request or a friendship is there already"), { status: 409 });
      return { requests: state.requests };
    },
  };
}

function startControlServer(state, sockets, host) {
  const table = routes(state, sockets);
  const server = http.createServer((request, response) => {
    const chunks = [];
    request.on("data", (chunk) => chunks.push(chunk));
    request.on("end", () => {
      const route = table[`${request.method} ${new URL(request.url, `http://${host}`).pathname}`];
      let status = 200;
      let result;
      try {
        if (!route) throw Object.assign(new Error("no such control route"), { status: 404 });
        const text = Buffer.concat(chunks).toString("utf8");
        result = route(text ? JSON.parse(text) : {});
      } catch (error) {
        status = error.status || 500;
        result = { error: String(error.message || error) };
      }
      const payload = JSON.stringify(result === undefined ? {} : result);
      response.writeHead(status, { "Content-Type": "application/json", "Content-Length": Buffer.byteLength(payload) });
      response.end(payload);
    });
  });
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(0, host, () => resolve(server));
  });
}

module.exports = { startControlServer };
