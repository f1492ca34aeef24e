"use strict";
// Test peer: a Socket.IO server (the real npm `socket.io`), an HTTP web-service peer (Node's own `http`) and a
// JSON control API, all bound to 127.0.0.1 on free ports. Prints {"control":P,"socket":P,"http":P} once listening;
// exits when stdin closes or on SIGTERM.
//
// Options: --ping-interval MS, --ping-timeout MS, --tls (the Socket.IO server speaks TLS with fixtures/tls-*.pem),
// --max-http-buffer-size BYTES (the largest frame the server accepts; 32 MiB unless given).
const fs = require("fs");
const http = require("http");
const https = require("https");
const { startJsonControlServer } = require("./control-server");
const path = require("path");
const { Server } = require("socket.io");

const HOST = "127.0.0.1";

function parseArguments(argv) {
  const options = { pingInterval: 25000, pingTimeout: 20000, tls: false, maxHttpBufferSize: 32 * 1024 * 1024 };
  for (let i = 0; i < argv.length; ++i) {
    const name = argv[i];
    if (name === "--ping-interval") options.pingInterval = Number(argv[++i]);
    else if (name === "--ping-timeout") options.pingTimeout = Number(argv[++i]);
    else if (name === "--tls") options.tls = true;
    else if (name === "--max-http-buffer-size") options.maxHttpBufferSize = Number(argv[++i]);
    else throw new Error(`unknown option ${name}`);
  }
  return options;
}

const options = parseArguments(process.argv.slice(2));
const now = () => Number(process.hrtime.bigint() / 1000n);  // monotonic microseconds, the clock C++ steady_clock reads

// ---- Socket.IO server ------------------------------------------------------------------------------------------

const socketState = {
  acceptedToken: null,  // null: every token is accepted
  received: [],         // what clients emitted, in arrival order
  connections: [],      // handshakes seen (auth, query, headers) and how they ended
  silenced: false,      // new connections get no pings
  pongs: 0,             // WebSocket pongs received, from any client
};
let io = null;
let socketServer = null;
let socketPort = 0;

function silence(socket) {
  // Stops the server's heartbeat for one connection so that the client has to notice the missing pings.
  const conn = socket.conn;
  clearTimeout(conn.pingIntervalTimer);
  clearTimeout(conn.pingTimeoutTimer);
  conn.pingIntervalTimer = null;
  conn.pingTimeoutTimer = null;
  conn.schedulePing = () => {};
  conn.resetPingTimeout = () => {};
}

function startSocketServer(port) {
  return new Promise((resolve, reject) => {
    if (options.tls) {
      const fixtures = path.join(__dirname, "..", "fixtures");
      socketServer = https.createServer({
        key: fs.readFileSync(path.join(fixtures, "tls-key.pem")),
        cert: fs.readFileSync(path.join(fixtures, "tls-cert.pem")),
      });
    } else {
      socketServer = http.createServer();
    }
    io = new Server(socketServer, {
      transports: ["websocket", "polling"],
      pingInterval: options.pingInterval,
      pingTimeout: options.pingTimeout,
      maxHttpBufferSize: options.maxHttpBufferSize,
    });
    io.use((socket, next) => {
      const auth = socket.handshake.auth || {};
      const entry = {
        sid: socket.id,
        auth,
        query: socket.handshake.query,
        headers: socket.handshake.headers,
        accepted: socketState.acceptedToken === null || auth.token === socketState.acceptedToken,
        open: false,
        reason: null,
      };
      socketState.connections.push(entry);
      if (!entry.accepted) {
        const error = new Error("unauthorized: token rejected");
        error.data = { code: 401 };
        return next(error);
      }
      next();
    });
    io.on("connection", (socket) => {
      const entry = socketState.connections.find((c) => c.sid === socket.id);
      if (entry) entry.open = true;
      if (socketState.silenced) silence(socket);
      socket.conn.transport.socket.on("pong", () => ++socketState.pongs);
      socket.onAny((event, ...args) => socketState.received.push({ sid: socket.id, event, args }));
      socket.on("disconnect", (reason) => {
        if (entry) {
          entry.open = false;
          entry.reason = reason;
        }
      });
    });
    socketServer.once("error", reject);
    socketServer.listen(port, HOST, () => {
      socketPort = socketServer.address().port;
      resolve();
    });
  });
}

function stopSocketServer() {
  return new Promise((resolve) => {
    if (!io) return resolve();
    const closing = io;
    io = null;
    closing.close(() => resolve());
  });
}

function sockets() {
  return io ? [...io.of("/").sockets.values()] : [];
}

function delay(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

// Emits `event` to every connected client. With `count`, emits it count times with arguments
// [index, (stamp: monotonic microseconds,) ...args], paced by `intervalMs` when given; `prebuilt` writes all the
// frames at once, without stamps, and answers with the time of that write (payloads under 64 KiB).
async function emit(body) {
  const event = body.event;
  const args = Array.isArray(body.args) ? body.args : [];
  if (body.count === undefined) {
    for (const socket of sockets()) {
      if (body.ack) socket.emit(event, ...args, () => {});
      else if (body.binary) socket.emit(event, ...args, Buffer.from([1, 2, 3]));
      else socket.emit(event, ...args);
    }
    return { sent: 1 };
  }
  if (body.prebuilt) {
    // The same frames socket.io would send, built up front and written in one go, so that the server's own
    // per-event cost does not limit what a client can be shown to receive. The reply says when the write began.
    const frames = [];
    for (let i = 0; i < body.count; ++i) {
      const payload = Buffer.from("42" + JSON.stringify([event, i, ...args]));
      const header = payload.length < 126 ? Buffer.from([0x81, payload.length])
                                          : Buffer.from([0x81, 126, payload.length >> 8, payload.length & 255]);
      frames.push(header, payload);
    }
    const whole = Buffer.concat(frames);
    const stamp = now();
    for (const socket of sockets()) socket.conn.transport.socket._socket.write(whole);
    return { sent: body.count, stamp };
  }
  // A burst is corked, so that the server writes it in large pieces however fast the client reads.
  const corked = body.intervalMs ? [] : sockets().map((socket) => socket.conn.transport.socket._socket);
  corked.forEach((raw) => raw.cork());
  for (let i = 0; i < body.count; ++i) {
    if (body.intervalMs) await delay(body.intervalMs);
    const head = body.stamp ? [i, now()] : [i];
    io.emit(event, ...head, ...args);
  }
  corked.forEach((raw) => raw.uncork());
  return { sent: body.count };
}

const socketRoutes = {
  "POST /auth": (body) => {
    socketState.acceptedToken = body.token === undefined ? null : body.token;
    return {};
  },
  "POST /emit": (body) => emit(body),
  // Sends one raw Socket.IO packet (after the engine's "4"), one raw WebSocket text frame, or one text message
  // split into `fragments` with a WebSocket ping after the first; answers how many pongs have come back so far.
  "POST /raw": (body) => {
    for (const socket of sockets()) {
      const ws = socket.conn.transport.socket;
      if (body.packet !== undefined) socket.conn.write(body.packet);
      if (body.frame !== undefined) ws.send(body.frame);
      if (body.fragments !== undefined) {
        body.fragments.forEach((part, i) => {
          ws.send(part, { fin: i === body.fragments.length - 1 });
          if (i === 0) ws.ping("are you there");
        });
      }
    }
    return { pongs: socketState.pongs };
  },
  "GET /received": () => socketState.received,
  // The server process's CPU time so far (user + system, microseconds), for the benchmark's per-event cost.
  "GET /cpu": () => {
    const usage = process.cpuUsage();
    return { us: usage.user + usage.system };
  },
  "GET /connections": () => socketState.connections,
  // Forgets what was seen and accepts every token again.
  "POST /reset": () => {
    socketState.received = [];
    socketState.connections = [];
    socketState.acceptedToken = null;
    return {};
  },
  // mode "disconnect": a Socket.IO disconnect packet; mode "close": the transport is closed under the client;
  // mode "destroy": the TCP connection is dropped at once, with whatever the server has not read yet.
  "POST /drop": (body) => {
    const list = sockets();
    for (const socket of list) {
      if (body.mode === "close") socket.conn.close();
      else if (body.mode === "destroy") socket.conn.transport.socket._socket.destroy();
      else socket.disconnect(true);
    }
    return { dropped: list.length };
  },
  // The server stops reading from every connection: what clients write from now on stays in the kernel's
  // buffers. (Pausing the stream would not do: Node reads ahead into it, and ws reads that on close.) The
  // handle's own flag still says it reads, so Node never starts it again.
  "POST /pause": () => {
    for (const socket of sockets()) socket.conn.transport.socket._socket._handle.readStop();
    return {};
  },
  "POST /silence": (body) => {
    socketState.silenced = body.on !== false;
    if (socketState.silenced) sockets().forEach(silence);
    return {};
  },
  "POST /stop": async () => {
    await stopSocketServer();
    return {};
  },
  "POST /start": async () => {
    if (!io) await startSocketServer(socketPort);
    return { socket: socketPort };
  },
};

// ---- Scripted match ------------------------------------------------------------------------------------------------
// A whole match as the game server plays it, one step at a time: POST /match/step {mode, step} emits that step's
// events to every client and then MATCH_STEP_DONE with the step's index, which no client subscribes to, so a
// client's catch-all tells when the step has all arrived. GET /match/script answers the event names and, per
// mode, the steps. The names are the ones the client's controller subscribes to, in this one table.
const MATCH_EVENTS = {
  roomRecord: "roomRecord",
  turnStart: "turnStart",
  turnStartAlt: "turnStartAlt",
  claim: "claim",
  exchange: "exchange",
  captureA: "captureA",
  helperEffect: "helperEffect",
  turnResult: "turnResult",
  scoreReveal: "scoreReveal",
  matchResult: "matchResult",
  matchResultMode1: "matchResultMode1",
  matchEnd: "matchEnd",
};
const MATCH_STEP_DONE = "matchStepDone";

function matchPlayer(id, seat, name, count, colour) {
  return { id: String(id), seat, name, count, colour };
}

function moveEntry(seat, colour) {
  return { seat, colour, name: `P${seat}` };
}

function move(attacker, victim, cell) {
  return {
    attacker: Object.assign(moveEntry(attacker, "ember"), { cell }),
    victim: moveEntry(victim, "moss"),
    standings: { a: moveEntry(attacker, "ember"), b: moveEntry(victim, "moss") },
    cell,
  };
}

// The two game modes: "classic" ends with a standings list of three, "duel" with a pair. `local` is the
// client's own player number; the room, the cells and the caption differ by mode so that a second match
// shows nothing of the first.
function matchScript(mode, local) {
  const duel = mode === "duel";
  const others = duel ? [matchPlayer(107, 2, "Bo", 20, "moss")]
                      : [matchPlayer(107, 2, "Bo", 20, "moss"), matchPlayer(108, 3, "Cy", 30, "tide")];
  const players = [matchPlayer(local, 1, "Me", 10, "ember"), ...others];
  const result = { round: duel ? 2 : 1, caption: `${mode} over`, mode, badge: "", answers: ["A", "B", "C", "D"] };
  const turn = (number, name, seat, text) => ({
    player: { number, name, seat }, other: { number: local, name: "Me", seat: 1 }, turn: { first: text },
  });
  const firstCell = duel ? 6 : 4;
  const steps = [
    [[MATCH_EVENTS.roomRecord, {
      id: `room-${mode}`, host: { picture: "" }, members: [],
      players: players.map((p) => ({ id: p.id, seat: p.seat, points: p.count })),
      commands: [{ event: "partsList", args: duel ? [2, 1] : [3, 1] }],
    }]],
    [[duel ? MATCH_EVENTS.turnStartAlt : MATCH_EVENTS.turnStart, turn(2, "Bo", 2, "Bo picks a cell")]],
    [[MATCH_EVENTS.claim, { cell: firstCell, seat: 2, colour: "moss" }]],
    [[duel ? MATCH_EVENTS.turnStartAlt : MATCH_EVENTS.turnStart, turn(local, "Me", 1, "Your pick")],
     [MATCH_EVENTS.helperEffect, { kind: "helper-1", success: true, data: { text: "B" } }]],
    [[MATCH_EVENTS.claim, { cell: firstCell + 1, seat: 1, colour: "ember" }]],
    [[MATCH_EVENTS.exchange, move(1, 2, firstCell + 1)]],
    [[MATCH_EVENTS.captureA, move(2, 1, firstCell)]],
    [[MATCH_EVENTS.turnResult, { slot: 0 }], [MATCH_EVENTS.scoreReveal, { players }]],
    duel ? [[MATCH_EVENTS.matchResultMode1, {
      result, standings: { players }, winner: players[0].id, playerA: players[0], playerB: players[1], mode: "kind",
    }]]
         : [[MATCH_EVENTS.matchResult, { result, standings: { players } }]],
    [[MATCH_EVENTS.matchEnd, {}]],
  ];
  return steps;
}

Object.assign(socketRoutes, {
  "GET /match/script": () => ({
    events: MATCH_EVENTS, done: MATCH_STEP_DONE,
    modes: { classic: matchScript("classic", 0).length, duel: matchScript("duel", 0).length },
  }),
  // {mode, step, local}: emits the step's events in order, then the step-done event.
  "POST /match/step": (body) => {
    const steps = matchScript(body.mode, body.local);
    const step = steps[body.step];
    if (!step) throw Object.assign(new Error(`no step ${body.step} in the ${body.mode} match`), { status: 400 });
    for (const [event, payload] of step) io.emit(event, payload);
    io.emit(MATCH_STEP_DONE, body.step);
    return { sent: step.map(([event]) => event) };
  },
});

// ---- HTTP web-service peer ---------------------------------------------------------------------------------------

const httpState = {
  scripts: new Map(),  // path -> reply {status, body, bodyBase64, headers, delayMs, destroy}
  requests: [],        // what arrived, in order
};

function startHttpServer() {
  const server = http.createServer((request, response) => {
    const chunks = [];
    request.on("data", (chunk) => chunks.push(chunk));
    request.on("end", async () => {
      const url = new URL(request.url, `http://${HOST}`);
      const body = Buffer.concat(chunks);
      httpState.requests.push({
        method: request.method,
        path: url.pathname,
        query: Object.fromEntries(url.searchParams),
        rawQuery: url.search.startsWith("?") ? url.search.slice(1) : url.search,
        headers: request.headers,
        rawHeaders: request.rawHeaders,
        body: body.toString("utf8"),
        bodyBase64: body.toString("base64"),
      });
      if (url.pathname === IDP_TOKEN_PATH) return idpAnswerToken(body.toString("utf8"), response);
      const reply = httpState.scripts.get(url.pathname) || { status: 404, body: "no reply scripted for this path" };
      if (reply.delayMs) await delay(reply.delayMs);
      if (reply.destroy) return request.socket.destroy();
      const payload = reply.bodyBase64 !== undefined ? Buffer.from(reply.bodyBase64, "base64")
                                                      : Buffer.from(reply.body || "", "utf8");
      const headers = Object.assign({ "Content-Length": payload.length }, reply.headers || {});
      response.writeHead(reply.status || 200, headers);
      response.end(payload);
    });
  });
  return new Promise((resolve) => server.listen(0, HOST, () => resolve(server)));
}

const httpRoutes = {
  // {path, status, body | bodyBase64, headers, delayMs, destroy}: the reply for every later request to path.
  "POST /http/script": (body) => {
    httpState.scripts.set(body.path, body);
    return {};
  },
  "GET /http/requests": () => httpState.requests,
  "POST /http/reset": () => {
    httpState.scripts.clear();
    httpState.requests = [];
    return {};
  },
};

// ---- Form posts ------------------------------------------------------------------------------------------------
// The parts of a recorded form post, so tests can check exactly what a form sent.

// [{name, filename, contentType, text, bodyBase64}] of a multipart body; null when it is not multipart.
function multipartParts(request) {
  const match = /^multipart\/form-data;\s*boundary=(.+)$/i.exec(request.headers["content-type"] || "");
  if (!match) return null;
  const body = Buffer.from(request.bodyBase64, "base64");
  const delimiter = Buffer.from(`--${match[1]}`);
  const parts = [];
  let start = body.indexOf(delimiter);
  while (start >= 0) {
    const after = start + delimiter.length;
    if (body.slice(after, after + 2).toString() === "--") break;
    const next = body.indexOf(delimiter, after);
    if (next < 0) throw new Error("multipart body without a closing delimiter");
    const part = body.slice(after + 2, next - 2);  // between the line break after the delimiter and the one before the next
    const headEnd = part.indexOf("\r\n\r\n");
    const head = part.slice(0, headEnd).toString("utf8");
    const content = part.slice(headEnd + 4);
    const disposition = /content-disposition:[^\r\n]*/i.exec(head)[0];
    const type = /content-type:\s*([^\r\n]*)/i.exec(head);
    const filename = /filename="([^"]*)"/.exec(disposition);
    parts.push({
      name: /name="([^"]*)"/.exec(disposition)[1],
      filename: filename ? filename[1] : null,
      contentType: type ? type[1] : null,
      text: content.toString("utf8"),
      bodyBase64: content.toString("base64"),
    });
    start = next;
  }
  return parts;
}

const formRoutes = {
  // {path}: the fields of every request to path, in order: {contentType, parts} (parts null unless multipart).
  "POST /http/form-parts": (body) => httpState.requests
    .filter((request) => request.path === body.path)
    .map((request) => ({ contentType: request.headers["content-type"] || null, parts: multipartParts(request) })),
};
// ---- Identity-provider peer (desktop browser sign-in) ---------------------------------------------------------
// The token endpoint of an OpenID provider, served by the HTTP side at IDP_TOKEN_PATH. The test plays the browser
// and the provider's sign-in page: POST /idp/authorize with the query of the address the game opened gives a code
// bound to that query's client, redirect address, S256 challenge and nonce. The token endpoint gives an identity
// token only for an unused code, the same client and redirect address, and a verifier whose S256 digest is the
// challenge; anything else gets 400 invalid_grant. POST /idp/behaviour {status, body, headers, delayMs} replaces
// the answers (delayMs alone only delays them); GET /idp/exchanges lists the token requests with what they got.
const crypto = require("crypto");

const IDP_TOKEN_PATH = "/idp/token";
const IDP_ISSUER = "http://127.0.0.1/idp";
const idpKey = crypto.randomBytes(32);
const idpState = { codes: new Map(), exchanges: [], behaviour: {} };

function idpIdToken(grant) {
  const part = (value) => Buffer.from(JSON.stringify(value)).toString("base64url");
  const header = part({ alg: "HS256", typ: "JWT" });
  const payload = part({
    iss: IDP_ISSUER, aud: grant.clientId, sub: grant.subject, name: grant.name, nonce: grant.nonce,
    iat: Math.floor(Date.now() / 1000), exp: Math.floor(Date.now() / 1000) + 600,
  });
  const signature = crypto.createHmac("sha256", idpKey).update(`${header}.${payload}`).digest("base64url");
  return `${header}.${payload}.${signature}`;
}

function idpCheckGrant(form) {
  if (form.get("grant_type") !== "authorization_code") return "unsupported grant_type";
  const grant = idpState.codes.get(form.get("code"));
  if (!grant) return "unknown or used code";
  idpState.codes.delete(form.get("code"));
  if (form.get("client_id") !== grant.clientId) return "client_id differs";
  if (form.get("redirect_uri") !== grant.redirectUri) return "redirect_uri differs";
  const verifier = form.get("code_verifier") || "";
  if (!/^[A-Za-z0-9._~-]{43,128}$/.test(verifier)) return "bad code_verifier";
  const digest = crypto.createHash("sha256").update(verifier, "ascii").digest("base64url");
  if (digest !== grant.challenge) return "code_verifier does not match the challenge";
  return grant;
}

async function idpAnswerToken(text, response) {
  const form = new URLSearchParams(text);
  const exchange = { form: Object.fromEntries(form), status: 0, idToken: null, refusal: null };
  idpState.exchanges.push(exchange);
  const behaviour = idpState.behaviour;
  if (behaviour.delayMs) await delay(behaviour.delayMs);
  let status = 200;
  let body;
  if (behaviour.status !== undefined) {
    status = behaviour.status;
    body = behaviour.body || "";
  } else {
    const grant = idpCheckGrant(form);
    if (typeof grant === "string") {
      status = 400;
      exchange.refusal = grant;
      body = JSON.stringify({ error: "invalid_grant", error_description: grant });
    } else {
      exchange.idToken = idpIdToken(grant);
      body = JSON.stringify({ access_token: `idp-access-${crypto.randomBytes(8).toString("hex")}`, token_type: "Bearer",
                              expires_in: 600, scope: "openid email profile", id_token: exchange.idToken });
    }
  }
  exchange.status = status;
  const payload = Buffer.from(body, "utf8");
  if (response.destroyed) return;
  response.writeHead(status, Object.assign({ "Content-Type": "application/json", "Content-Length": payload.length,
                                              "Cache-Control": "no-store" }, behaviour.headers || {}));
  response.end(payload);
}

Object.assign(httpRoutes, {
  // {query: the opened address's parameters, name?, subject?, challenge?}: a code for them (challenge overrides
  // the query's, for a code issued to someone else's sign-in).
  "POST /idp/authorize": (body) => {
    const query = body.query || {};
    if (query.response_type !== "code" || query.code_challenge_method !== "S256" || !query.code_challenge)
      throw Object.assign(new Error("the provider wants response_type=code with an S256 challenge"), { status: 400 });
    const code = crypto.randomBytes(16).toString("base64url");
    idpState.codes.set(code, {
      clientId: query.client_id, redirectUri: query.redirect_uri, challenge: body.challenge || query.code_challenge,
      nonce: query.nonce, name: body.name || "Ann", subject: body.subject || "idp-user-1",
    });
    return { code };
  },
  "POST /idp/behaviour": (body) => {
    idpState.behaviour = body;
    return {};
  },
  "GET /idp/exchanges": () => idpState.exchanges,
  "POST /idp/reset": () => {
    idpState.codes.clear();
    idpState.exchanges = [];
    idpState.behaviour = {};
    return {};
  },
});

// ---- Control API -------------------------------------------------------------------------------------------------

const routes = Object.assign({}, socketRoutes, httpRoutes, formRoutes);

function startControlServer() {
  return startJsonControlServer(routes, HOST);
}

async function main() {
  await startSocketServer(0);
  const httpServer = await startHttpServer();
  const controlServer = await startControlServer();
  process.stdout.write(JSON.stringify({
    control: controlServer.address().port,
    socket: socketPort,
    http: httpServer.address().port,
  }) + "\n");
}

process.stdin.on("end", () => process.exit(0));
process.stdin.on("close", () => process.exit(0));
process.stdin.resume();
process.on("SIGTERM", () => process.exit(0));

main().catch((error) => {
  process.stderr.write(`peer failed to start: ${error.stack || error}\n`);
  process.exit(1);
});
