"use strict";
// The real-time side: a Socket.IO server whose handshake carries the access token, the events the client
// emits and what the service answers, and the match the service plays against the player with a scripted
// opponent. Event names and payload keys come from the client's texts headers.
const { Server } = require("socket.io");
const { header } = require("./texts");

const online = header("online/OnlineTexts.h");
const events = header("online/controller/EventTexts.h");
const controller = header("online/controller/ControllerTexts.h");
const session = header("api/session/SessionTexts.h");
const lobby = header("screens/lobby/LobbyTexts.h");
const board = header("ui/board/BoardTexts.h");
const room = header("ui/room/RoomTexts.h");
const social = header("screens/social/SocialTexts.h");
const group = header("screens/group/GroupTexts.h");
const router = header("online/router/RouterTexts.h");
const effects = header("ui/effects/EffectsTexts.h");

// The lobby's two mode requests and the game modes a match result names.
const GAME_MODES = { [lobby.kLobbyModeA]: events.kGameModeFirst, [lobby.kLobbyModeB]: events.kGameModeSecond };
const COLOURS = ["ember", "moss", "tide"];
// The cells of the board the opening turns use: the opponent claims the first, the player may take the rest.
// The pauses the service holds after a score reveal: the reveal places the winner's hand piece some
// 2.6 s after it starts.
const REVEAL_PAUSES = 5;
const OPENING_CELLS = { [events.kGameModeFirst]: [4, 5, 6, 7], [events.kGameModeSecond]: [8, 5, 9, 10] };

function timeText(date = new Date()) {
  return date.toISOString().replace("T", " ").slice(0, 19);
}

class Match {
  constructor(service, player, mode) {
    this.service = service;
    this.state = service.state;
    this.player = player;
    this.mode = mode;
    this.duel = mode === events.kGameModeSecond;
    const ids = this.state.opponents[this.duel ? lobby.kLobbyModeB : lobby.kLobbyModeA];
    this.seats = [player, ...ids.map((id) => this.state.player(id))].map((p, i) => ({
      player: p, seat: i + 1, colour: COLOURS[i], points: 0 }));
    this.cells = OPENING_CELLS[mode];
    this.claims = [];
    this.missed = [];
    this.phase = "seated";  // seated -> playing -> waiting-for-player -> over
    this.record = { id: `room-${mode}-${this.state.matches.length + 1}`, mode, playerId: player.playerId,
                    opponents: ids, moves: [], result: null };
    this.state.matches.push(this.record);
  }

  seatOf(id) {
    return this.seats.find((s) => s.player.playerId === id);
  }

  entry(s) {
    return { id: String(s.player.playerId), name: s.player.playerName, pictureRef: s.player.pictureRef,
             level: s.player.level, seat: s.seat, frameTier: s.player.badgeValue };
  }

  // The record the join request is answered with: the seats, the local one first.
  sessionPayload() {
    const payload = { localSeat: 1, mode: "" };
    for (const s of this.seats) payload[`seat${s.seat}`] = this.entry(s);
    return payload;
  }

  resultPlayer(s) {
    return { id: String(s.player.playerId), seat: s.seat, name: s.player.playerName, avatar: s.player.pictureRef,
             count: s.points, points: s.points, colour: s.colour };
  }

  turn(acting) {
    const local = this.seats[0];
    const other = acting === local ? this.seats[1] : local;
    const part = (s) => ({ number: s.player.playerId, name: s.player.playerName, seat: s.seat });
    const payload = { player: part(acting), other: part(other),
                      turn: { first: acting === local ? "Your pick" : `${acting.player.playerName} picks a cell`,
                              second: acting.player.pictureRef } };
    if (acting === local) payload[events.kTurnAllowedKey] = this.freeCells();
    return payload;
  }

  freeCells() {
    return this.cells.filter((c) => !this.claims.some((claim) => claim.cell === c));
  }

  // What the match says while the player has no live socket is kept and told on the reconnect, so that
  // the match goes on where the drop left it.
  emit(event, payload) {
    if (!this.service.toPlayer(this.player.playerId, event, payload)) this.missed.push([event, payload]);
  }

  // Told at the match's own pace: a turn that flashed by in one frame would never show its banner.
  resume() {
    const missed = this.missed;
    this.missed = [];
    this.play(missed.map((told) => [told]));
  }

  // The events of one step, then the next step after the pause, until the match waits for the player.
  // A number in place of a step holds the match for that many pauses, as the service waits out a reveal.
  play(steps, done) {
    const [first, ...rest] = steps;
    if (first === undefined || this.phase === "over") return;
    if (typeof first === "number") return this.service.later(() => this.play(rest, done), first);
    for (const [event, payload] of first) this.emit(event, payload);
    if (rest.length) this.service.later(() => this.play(rest, done));
    else if (done) done();
  }

  start() {
    this.phase = "playing";
    const opponent = this.seats[1];
    const turnEvent = this.duel ? events.kEvtTurnStartAlt : events.kEvtTurnStart;
    const roomRecord = { id: this.record.id, host: { picture: this.player.pictureRef }, members: [],
                         players: this.seats.map((s) => this.resultPlayer(s)),
                         commands: [{ event: router.kRouterKeyParts, args: this.duel ? [2, 1] : [3, 1] }] };
    const opening = this.cells[0];
    this.claims.push({ cell: opening, seat: opponent.seat });
    this.record.moves.push({ by: opponent.player.playerId, cell: opening });
    this.play([
      // The seats take their places first, so the standings that follow have places to rank into.
      [[events.kEvtRestoreLayout, {}], [events.kEvtRoomRecord, roomRecord]],
      [[turnEvent, this.turn(opponent)]],
      [[events.kEvtClaim, { cell: opening, seat: opponent.seat, colour: opponent.colour }]],
      [[turnEvent, this.turn(this.seats[0])]],
    ], () => { this.phase = "waiting-for-player"; });
  }

  // The player's pick: taken when it is the player's turn and the cell is free; the match then plays out.
  choose(cell) {
    if (this.phase !== "waiting-for-player") return false;
    if (!this.freeCells().includes(cell)) return false;
    this.phase = "answered";
    const local = this.seats[0];
    const opponent = this.seats[1];
    this.claims.push({ cell, seat: local.seat });
    this.record.moves.push({ by: this.player.playerId, cell });
    local.points += 10;
    opponent.points += 5;
    if (this.seats[2]) this.seats[2].points += 3;
    const move = (attacker, victim, at) => ({
      attacker: { seat: attacker.seat, colour: attacker.colour, name: attacker.player.playerName, cell: at },
      victim: { seat: victim.seat, colour: victim.colour, name: victim.player.playerName },
      standings: { a: { seat: attacker.seat, colour: attacker.colour, name: attacker.player.playerName },
                   b: { seat: victim.seat, colour: victim.colour, name: victim.player.playerName } },
      cell: at,
    });
    const players = this.seats.map((s) => this.resultPlayer(s));
    const ranked = players.slice().sort((a, b) => b.count - a.count);
    const result = { round: this.duel ? 2 : 1, caption: `${this.mode} over`, mode: this.mode, badge: "",
                     answers: ["A", "B", "C", "D"] };
    const ending = this.duel
      ? [events.kEvtMatchResultMode1, { result, standings: { players: ranked }, winner: ranked[0].id,
                                        playerA: ranked[0], playerB: ranked[1],
                                        // the duel's play as the winner's own
                                        mode: effects.kPlayKindOwn }]
      : [events.kEvtMatchResult, { result, standings: { players: ranked } }];
    this.record.result = { winner: ranked[0].id, standings: ranked };
    // Each move is the round winner's: the round's score reveal puts the winner's piece in hand, and the
    // move plays that piece. Only another seat's reveal entry becomes a hand piece (the local seat's answer
    // shows on the detail card), so the opponent makes the moves, and the service waits out the reveal
    // before it sends one.
    const reveal = () => [events.kEvtScoreReveal, {
      players, [controller.kRevealTargetKey]: local.points, [controller.kRevealDoneKey]: true,
      [controller.kRevealFirstKey]: { [controller.kRevealSeatKey]: local.seat, [controller.kScoreValue]: local.points },
      [controller.kRevealSecondKey]: { [controller.kRevealSeatKey]: opponent.seat,
                                       [controller.kScoreValue]: opponent.points } }];
    this.play([
      [[events.kEvtClaim, { cell, seat: local.seat, colour: local.colour }]],
      // The round's result ranks the seats first: the reveal slides each seat's entry in by that rank.
      [[events.kEvtTurnResult, { slot: 1, player: { number: this.player.playerId, name: this.player.playerName,
                                                    seat: local.seat } }], ending],
      [reveal()],
      REVEAL_PAUSES,
      [[events.kEvtExchange, move(opponent, local, cell)]],
      [reveal()],
      REVEAL_PAUSES,
      [[events.kEvtCaptureA, move(opponent, local, cell)]],
      [[events.kEvtMatchEnd, {}]],
    ], () => this.finish());
    return true;
  }

  finish() {
    if (this.phase === "over") return;
    this.phase = "over";
    const local = this.seats[0];
    if (this.record.result && this.record.result.winner === String(this.player.playerId)) local.player.xp += 50;
    this.service.endMatch(this.player.playerId, this);
  }
}

class SocketService {
  constructor(state, httpServer, options, log) {
    this.state = state;
    this.options = options;
    this.log = log;
    this.timers = new Set();
    this.modes = new Map();    // player id -> the game mode the lobby asked for
    this.matches = new Map();  // player id -> the match under way
    this.io = new Server(httpServer, { transports: ["websocket", "polling"], pingInterval: 25000, pingTimeout: 20000 });
    this.io.use((socket, next) => {
      const auth = socket.handshake.auth || {};
      const player = state.holder(auth[online.kSocketAuthKey], "access");
      if (!player) {
        state.events.push({ socket: "refused", reason: "access token unknown or expired" });
        const error = new Error(`${online.kSocketAuthFailureMarker}: access token unknown or expired`);
        error.data = { code: 401 };
        return next(error);
      }
      socket.data.playerId = player.playerId;
      next();
    });
    this.io.on("connection", (socket) => this.connected(socket));
  }

  later(step, count = 1) {
    const timer = setTimeout(() => {
      this.timers.delete(timer);
      step();
    }, this.options.stepMs * count);
    this.timers.add(timer);
  }

  socketsOf(playerId) {
    return [...this.io.of("/").sockets.values()].filter((s) => s.data.playerId === playerId);
  }

  // Whether the player had a live socket to tell.
  toPlayer(playerId, event, payload) {
    const sockets = this.socketsOf(playerId);
    for (const socket of sockets) socket.emit(event, payload);
    return sockets.length > 0;
  }

  endMatch(playerId, match) {
    if (this.matches.get(playerId) === match) this.matches.delete(playerId);
  }

  // Drops the player's live sockets the way a service restart would: the client reconnects on its own.
  drop(playerId) {
    const list = this.socketsOf(playerId);
    for (const socket of list) socket.conn.close();
    return list.length;
  }

  connected(socket) {
    const id = socket.data.playerId;
    const player = this.state.player(id);
    this.state.events.push({ socket: "connected", playerId: id });
    socket.onAny((event, ...args) => this.state.events.push({ socket: event, playerId: id, args }));
    socket.on("disconnect", (reason) => this.state.events.push({ socket: "disconnected", playerId: id, reason }));
    const resumed = this.matches.get(id);
    if (resumed) resumed.resume();
    const on = (event, handler) => socket.on(event, (...args) => {
      try {
        handler(...args);
      } catch (error) {
        this.log(`socket event ${event} failed: ${error.message}`);
      }
    });

    on(room.kEvtPing, (stamp) => socket.emit(online.kEvtPong, stamp));
    on(lobby.kEvtLobbyModeRequest, (body) => {
      const mode = GAME_MODES[body && body.mode];
      if (mode) this.modes.set(id, mode);
    });
    on(controller.kEvtRequest, () => {
      // A reconnect mid-match seats the player in the same match again.
      let match = this.matches.get(id);
      if (!match) {
        match = new Match(this, player, this.modes.get(id) || events.kGameModeFirst);
        this.matches.set(id, match);
      }
      socket.emit(events.kEvtSessionPayload, match.sessionPayload());
    });
    // Ready after the home loading (or the lobby's own ready): the player is seated in a room of its own,
    // as its owner, which the client shows as the lobby. Ready after a join request starts the match.
    const seatInOwnRoom = () => socket.emit(events.kEvtRoomJoin, {
      roomId: `lobby-${id}`, ownerId: String(id), ownerName: player.playerName, ownerPicture: player.pictureRef,
      members: [], rows: [], toggles: {} });
    on(session.kEvtPlayerReady, (body) => {
      const match = this.matches.get(id);
      if (body && body[controller.kPlayerReadyKey] === true) {
        if (match && match.phase === "seated") match.start();
      } else if (!match) {
        this.later(seatInOwnRoom);
      }
    });
    on(session.kEvtLobbyReady, () => this.matches.has(id) || seatInOwnRoom());
    on(board.kEvtCellChosen, (body) => {
      const choice = body && body[board.kCellChoiceKey];
      const match = this.matches.get(id);
      if (match && choice) match.choose(Number(choice[board.kCellChoiceCellKey]));
    });
    on(board.kEvtNumberChosen, (cell) => {
      const match = this.matches.get(id);
      if (match) match.choose(Number(cell));
    });
    on(controller.kEvtCancelSearch, () => this.leave(id));
    on(controller.kEvtLeaveRoom, () => this.leave(id));
    on(social.kEvtPublicChatSend, (text) => {
      if (typeof text !== "string" || !text.trim()) return;
      const message = { messageId: this.state.publicChat.length + 1, authorId: id, text, time: timeText() };
      this.state.publicChat.push(message);
      this.io.emit(social.kPublicChatEvent, Object.assign({ authorName: player.playerName,
                                                            authorLevel: player.level }, message));
    });
    on(social.kEvtPrivateMessageSend, (body) => {
      const partner = this.state.player(body && body.receiverId);
      if (!partner || typeof body.text !== "string" || !body.text.trim()) return;
      const key = this.state.pairKey(id, partner.playerId);
      const message = { from: id, text: body.text, time: timeText() };
      this.state.conversations.set(key, [...(this.state.conversations.get(key) || []), message]);
      const payload = { senderId: id, receiverId: partner.playerId, text: body.text, timeText: message.time,
                        sender: { playerId: id, name: player.playerName, pictureUrl: player.pictureRef, level: player.level } };
      this.toPlayer(partner.playerId, social.kPrivateMessageEvent, payload);
    });
    on(group.kGroupChatEvent, (body) => {
      const own = this.state.groupOf(id);
      const text = body && body[group.kGroupChatTextField];
      if (!own || typeof text !== "string" || !text.trim()) return;
      const message = { from: id, text, time: timeText() };
      own.messages.push(message);
      const payload = { sender: { playerId: id, role: id === own.owner ? group.kRoleLeader : group.kRoleRecruit,
                                  name: player.playerName, picture: player.pictureRef },
                        message: { text, kind: group.kMessageKindPlain, timeText: message.time } };
      // Every member gets it on the client's live-message event, the sender too: the client adds no row of
      // its own for what it sends.
      for (const member of own.members) this.toPlayer(member, events.kEvtListRecord, payload);
    });
  }

  leave(id) {
    const match = this.matches.get(id);
    if (match) {
      match.phase = "over";
      this.matches.delete(id);
    }
  }

  // A seeded player asks the signed-in one for friendship: kept, and told to the player's live sockets.
  friendRequest(from, to) {
    const sender = this.state.player(from);
    if (!sender || !this.state.player(to) || !this.state.addRequest(from, to)) return false;
    this.toPlayer(to, social.kRequestAddEvent, { playerId: sender.playerId, name: sender.playerName,
                                                  pictureUrl: sender.pictureRef, level: sender.level,
                                                  badgeValue: sender.badgeValue, status: sender.presence });
    return true;
  }

  close() {
    for (const timer of this.timers) clearTimeout(timer);
    this.timers.clear();
    return new Promise((resolve) => this.io.close(() => resolve()));
  }
}

module.exports = { SocketService };
