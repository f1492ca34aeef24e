"use strict";
// The local game service: the web API, the Socket.IO server and the pictures on one port, with seeded
// players (service/seed.json) and a scripted opponent, all on 127.0.0.1. A control API for tests listens on
// a port of its own. Prints {"address":"http://127.0.0.1:P","control":C} once listening; exits when stdin
// closes or on SIGTERM. The line also names the one port as "socket" and "http", as the test peers do.
//
// Options: --port P (0: a free port), --access-seconds S (how long an access token lives; 900),
// --refresh-seconds S (86400), --step-ms MS (the pause between a match's steps; 700), --seed FILE.
const http = require("http");
const { loadState } = require("./service/state");
const web = require("./service/web");
const { SocketService } = require("./service/socket");
const { startControlServer } = require("./service/control");

const HOST = "127.0.0.1";

function parseArguments(argv) {
  const options = { port: 0, accessSeconds: 900, refreshSeconds: 86400, stepMs: 700, seed: null };
  const number = (name, value) => {
    const n = Number(value);
    if (!Number.isFinite(n) || n < 0) throw new Error(`bad value for ${name}: ${value}`);
    return n;
  };
  for (let i = 0; i < argv.length; ++i) {
    const name = argv[i];
    const value = argv[i + 1];
    if (name === "--port") options.port = number(name, value);
    else if (name === "--access-seconds") options.accessSeconds = number(name, value);
    else if (name === "--refresh-seconds") options.refreshSeconds = number(name, value);
    else if (name === "--step-ms") options.stepMs = number(name, value);
    else if (name === "--seed") options.seed = value;
    else throw new Error(`unknown option ${name}`);
    ++i;
  }
  return options;
}

// Only failures are written (to stderr): a run against the service keeps its log to the player's lines.
const log = (line) => process.stderr.write(`service: ${line}\n`);

async function main() {
  const options = parseArguments(process.argv.slice(2));
  const state = loadState(options);
  let sockets = null;
  const notify = (playerId, event, payload) => sockets && sockets.toPlayer(playerId, event, payload);
  // Socket.IO answers its own path on this server; every other request is the web API's.
  const server = http.createServer();
  server.on("request", (request, response) => web.handle(state, request, response, notify, log));
  sockets = new SocketService(state, server, options, log);
  await new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(options.port, HOST, resolve);
  });
  const control = await startControlServer(state, sockets, HOST);
  const port = server.address().port;
  process.stdout.write(JSON.stringify({ address: `http://${HOST}:${port}`, control: control.address().port,
                                        socket: port, http: port }) + "\n");
}

process.stdin.on("end", () => process.exit(0));
process.stdin.on("close", () => process.exit(0));
process.stdin.resume();
process.on("SIGTERM", () => process.exit(0));

main().catch((error) => {
  log(`failed to start: ${error.stack || error}`);
  process.exit(1);
});
