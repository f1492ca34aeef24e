"use strict";
// A control API for tests: a JSON HTTP server on a free port of `host`, answering each "METHOD /path" of `routes`
// with what its handler returns (a promise is awaited). A handler's error answers its `status` (else 500).
const http = require("http");

function startJsonControlServer(routes, host) {
  const server = http.createServer((request, response) => {
    const chunks = [];
    request.on("data", (chunk) => chunks.push(chunk));
    request.on("end", async () => {
      const route = routes[`${request.method} ${new URL(request.url, `http://${host}`).pathname}`];
      let status = 200;
      let result;
      try {
        if (!route) throw Object.assign(new Error("no such control route"), { status: 404 });
        const text = Buffer.concat(chunks).toString("utf8");
        result = await route(text ? JSON.parse(text) : {});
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

module.exports = { startJsonControlServer };
