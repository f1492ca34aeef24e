"use strict";
// The npm socket.io-client's side of bench_socket: connects to the test peer, has it emit a burst and a paced
// series of stamped events and a prebuilt firehose, and prints
// {"eventsPerSecond":..,"firehosePerSecond":..,"p50Us":..,"p99Us":..,"cpuUsPerEvent":..,"serverCpuUsPerEvent":..,
// "peakRssMb":..} as one JSON line; the CPU times are each whole process's user + system time over the burst.
// Usage: node bench-client.js <socket url> <control port> <burst count> <paced count>
const http = require("http");
const { io } = require("socket.io-client");

const [url, controlPort, burstCount, pacedCount] = process.argv.slice(2);
const now = () => Number(process.hrtime.bigint() / 1000n);  // monotonic microseconds, as the peer stamps

function control(path, body, method = "POST") {
  return new Promise((resolve, reject) => {
    const payload = body === undefined ? "" : JSON.stringify(body);
    const request = http.request({ host: "127.0.0.1", port: Number(controlPort), path, method,
                                   headers: { "Content-Type": "application/json", "Content-Length": Buffer.byteLength(payload) } },
                                 (response) => {
                                   const chunks = [];
                                   response.on("data", (chunk) => chunks.push(chunk));
                                   response.on("end", () => resolve(JSON.parse(Buffer.concat(chunks).toString())));
                                 });
    request.on("error", reject);
    request.end(payload);
  });
}

function percentile(sorted, p) {
  return sorted[Math.min(sorted.length - 1, Math.floor(p * sorted.length))];
}

async function main() {
  const socket = io(url, { transports: ["websocket"], reconnection: false });
  await new Promise((resolve, reject) => {
    socket.on("connect", resolve);
    socket.on("connect_error", reject);
  });

  let received = 0;
  let firstStamp = 0;
  let lastArrival = 0;
  const burstDone = new Promise((resolve) => {
    socket.on("burst", (index, stamp) => {
      if (index === 0) firstStamp = stamp;
      lastArrival = now();
      if (++received === Number(burstCount)) resolve();
    });
  });
  const serverBefore = (await control("/cpu", undefined, "GET")).us;
  const cpuBefore = process.cpuUsage();
  await control("/emit", { event: "burst", count: Number(burstCount), stamp: true });
  await burstDone;
  const cpu = process.cpuUsage(cpuBefore);
  const serverCpu = (await control("/cpu", undefined, "GET")).us - serverBefore;

  let fireReceived = 0;
  let fireStamp = 0;
  let fireLast = 0;
  const fireDone = new Promise((resolve) => {
    socket.on("firehose", () => {
      fireLast = now();
      if (++fireReceived === Number(burstCount)) resolve();
    });
  });
  fireStamp = (await control("/emit", { event: "firehose", count: Number(burstCount), prebuilt: true })).stamp;
  await fireDone;

  const latencies = [];
  const pacedDone = new Promise((resolve) => {
    socket.on("paced", (index, stamp) => {
      latencies.push(now() - stamp);
      if (latencies.length === Number(pacedCount)) resolve();
    });
  });
  await control("/emit", { event: "paced", count: Number(pacedCount), stamp: true, intervalMs: 1 });
  await pacedDone;
  socket.close();

  latencies.sort((a, b) => a - b);
  process.stdout.write(JSON.stringify({
    eventsPerSecond: Number(burstCount) / ((lastArrival - firstStamp) / 1e6),
    firehosePerSecond: Number(burstCount) / ((fireLast - fireStamp) / 1e6),
    p50Us: percentile(latencies, 0.5),
    p99Us: percentile(latencies, 0.99),
    cpuUsPerEvent: (cpu.user + cpu.system) / Number(burstCount),
    serverCpuUsPerEvent: serverCpu / Number(burstCount),
    peakRssMb: process.resourceUsage().maxRSS / 1024,
  }) + "\n");
  process.exit(0);
}

main().catch((error) => {
  process.stderr.write(`bench client failed: ${error.stack || error}\n`);
  process.exit(1);
});
