"use strict";
// The control API for tests, on a port of its own (127.0.0.1): what the service holds, and the few things a
// test makes happen on the service's side. Every route answers JSON.
const { startJsonControlServer } = require("../control-server");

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
  return startJsonControlServer(routes(state, sockets), host);
}

module.exports = { startControlServer };
