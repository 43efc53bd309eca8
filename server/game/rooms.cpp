#include "server/game/rooms.h"

#include <fmt/format.h>

#include <algorithm>

#include "server/game/aids.h"
#include "server/game/room.h"

namespace quibbel::server {

Rooms::Rooms(Context& context, const Library& library) : Actor(context), library_(library) {
  route("connector.roomHandler.joinRoom", Access::player, &Rooms::join);
  route("connector.roomHandler.leaveRoom", Access::player, &Rooms::quit);
  route("connector.gameHandler.forceQuitGame", Access::player, &Rooms::quit);
  route("connector.gameHandler.gameWorldList", Access::player, &Rooms::liveGames);
  addTurnRoutes();
  listen(context_.reconnecting, &Rooms::resume);
  listen(context_.startingUp, &Rooms::startAfresh);
  listen(context_.clients.released, &Rooms::loseScreen);
  listen(context_.clients.disconnected, &Rooms::loseConnection);
  listen(context_.clients.doubted, &Rooms::doubt);
  context_.clients.isShowingMore = [this](ConnectionId id) {
    const std::string& uid = context_.clients.at(id).uid;
    Room* room = find(uid);
    return room != nullptr && !room->isOver() && room->table().find(uid)->shownOn.contains(id);
  };
}

Rooms::~Rooms() { context_.clients.isShowingMore = nullptr; }

void Rooms::addTurnRoutes() {
  // A guess is shown to the whole table; the drawing is bounded by the turn's own limit.
  const auto add = [&](const std::string& name, auto action, bool reachesOthers = false) {
    route("connector.gameHandler." + name, Access::player, [=, this](const Request& request) {
      Turn* turn = turnOf(request.uid);
      if (turn == nullptr) throw Refusal("not in a game");
      if (reachesOthers) context_.outreach.take(request.client, runtime_.now());
      const auto act = [&] { return (turn->*action)(request.uid, request.body); };
      if constexpr (std::is_void_v<decltype(act())>) {
        act();
        return Json::object();
      } else {
        return act();
      }
    });
  };
  add("selectGuessWord", &Turn::choose);
  // The drawer's other connections show the same canvas, so only the one that drew is left out.
  route("connector.gameHandler.draw", Access::player, [this](const Request& request) {
    Turn* turn = turnOf(request.uid);
    if (turn == nullptr) throw Refusal("not in a game");
    turn->draw(request.uid, request.body, request.client.id);
    return Json::object();
  });
  add("patternGuessCheck", &Turn::guess, true);
  add("hint", &Turn::hint);
}

Json Rooms::join(const Request& request) {
  const Account& account = context_.accounts.get(request.uid);
  if (account.banned) throw Refusal("banned");
  if (Room* current = find(request.uid); current != nullptr && current->welcomesStrangers()) {
    current->table().find(request.uid)->shownOn.insert(request.client.id);
    return current->details();
  }
  leaveOn(request);
  const auto waiting = std::ranges::find_if(rooms_, &Room::welcomesStrangers);
  Room* room = waiting != rooms_.end() ? waiting->get() : &addRoom(true);
  room->seat(account);
  room->table().find(account.uid)->shownOn.insert(request.client.id);
  return room->details();
}

std::string Rooms::seatTogether(const std::vector<std::string>& uids, bool open) {
  if (uids.empty() || uids.size() > kSeats) throw Refusal("wrong number of players");
  for (const std::string& uid : uids) leave(context_.accounts.get(uid).uid);
  Room& room = addRoom(open);
  for (const std::string& uid : uids) {
    const Account& account = context_.accounts.get(uid);
    room.seat(account, false);
    // The push below opens the lobby on every connection of the account.
    for (const ConnectionId id : context_.clients.connectionsOf(account.uid)) {
      room.table().find(account.uid)->shownOn.insert(id);
    }
  }
  room.table().tellAll(room.details().set("tl", true).set("migrate", open));
  gathered_.insert(room.id());
  after(0, [this, id = room.id()] { dissolveIfEmpty(id); });
  return room.id();
}

Json Rooms::quit(const Request& request) {
  leaveOn(request);
  return Json::object();
}

void Rooms::leaveOn(const Request& request) {
  Room* room = find(request.uid);
  const bool inGatheredLobby =
      room != nullptr && room->game() == nullptr && gathered_.contains(room->id());
  const bool inGame = room != nullptr && room->game() != nullptr && !room->isOver();
  leave(request.uid);
  if (inGatheredLobby) {
    context_.clients.pushToOthers(request.uid, request.client.id, Json::object({{"al", true}}));
  }
  // No push takes a game screen away: the others come back to a game that has gone, and leave it.
  if (inGame) context_.clients.hangUpOthers(request.uid, request.client.id);
}

void Rooms::leave(const std::string& uid) {
  Room* room = find(uid);
  if (room == nullptr) return;
  // Copies, since the seat that `uid` may refer to is about to go.
  const std::string player = uid;  // NOLINT(performance-unnecessary-copy-initialization)
  const std::string id = room->id();
  const bool wasOver = room->isOver();
  room->unseat(player);
  if (!wasOver) left.emit(id, player);
  dissolveIfEmpty(id);
}

void Rooms::dissolveIfEmpty(const std::string& id) {
  const auto found = std::ranges::find(rooms_, id, &Room::id);
  if (found == rooms_.end()) return;
  Room& room = **found;
  if (room.table().people() > 0 && !room.isStranded()) return;
  room.table().tellAll(Json::object({{"al", true}}));
  const bool wasOver = room.isOver();
  remove(id);
  if (!wasOver) dissolved.emit(id);
}

Json Rooms::liveGames() const {
  Json names = Json::array();
  for (const auto& room : rooms_) {
    if (room->game() != nullptr && !room->isOver()) {
      names.push(std::ranges::find(room->table().seats, false, &Seat::practice)->name());
    }
  }
  return Json::object({{"gameList", names}});
}

void Rooms::resume(const Request& request, Json& reply) {
  Room* room = find(request.uid);
  if (room == nullptr) return;
  // Without a count the client has no game screen; with an id it is in a turn-based game.
  const Json& drawCount = request.body["drawCount"];
  Seat& seat = *room->table().find(request.uid);
  if (room->game() == nullptr || drawCount.isNull() || request.body.has("game_id")) {
    // Another connection that shows the room keeps the seat, and leaves it on its own. One that
    // was never shown it, such as a window idle at the menu, does not.
    seat.shownOn.erase(request.client.id);
    if (!seat.shownOn.empty()) return;
    return leave(request.uid);
  }
  seat.absence.cancel();
  seat.shownOn.insert(request.client.id);
  reply = room->game()->resume(request.uid, drawCount.asInt());
  // The client pays for an extension at once, even for one that never arrived.
  const Json totals = totalsReply(context_.accounts.get(request.uid));
  for (const auto& [key, value] : totals.members()) reply.set(key, value);
}

/// A client that starts up instead of resuming has been restarted, and has no game to go back to.
void Rooms::startAfresh(const Request& request, Json&) {
  Room* room = find(request.uid);
  if (room != nullptr && room->table().find(request.uid)->absence) leave(request.uid);
}

/// The seat is kept while a connection that shows the room remains, even if the account has others.
void Rooms::loseScreen(const std::string& uid, ConnectionId id) {
  Room* room = find(uid);
  if (room == nullptr) return;
  std::set<ConnectionId>& shownOn = room->table().find(uid)->shownOn;
  if (shownOn.erase(id) == 1 && shownOn.empty()) loseConnection(uid);
}

void Rooms::loseConnection(const std::string& uid) {
  Room* room = find(uid);
  if (room == nullptr) return;
  if (room->game() == nullptr) return leave(uid);
  room->keepSeat(uid, [this, uid] { leave(uid); });
}

void Rooms::doubt(const std::string& uid) {
  if (Turn* turn = turnOf(uid)) turn->distrustCount(uid);
}

std::string Rooms::roomOf(const std::string& uid) const {
  const Room* room = find(uid);
  return room != nullptr && !room->isOver() ? room->id() : "";
}

bool Rooms::isShownOn(const std::string& uid, ConnectionId id) const {
  Room* room = find(uid);
  return room != nullptr && room->table().find(uid)->shownOn.contains(id);
}

Turn* Rooms::turnOf(const std::string& uid) const {
  Room* room = find(uid);
  return room != nullptr && room->game() != nullptr ? room->game()->turn() : nullptr;
}

Room& Rooms::addRoom(bool open) {
  const std::string id = fmt::format("room{}", ++lastRoom_);
  const auto onEnd = [this, id] {
    // The result stays a while for those who reconnect during the rewards.
    after(context_.options.pace.seatKept * 1000, [this, id] { remove(id); });
    ended.emit(id);
  };
  return *rooms_.emplace_back(std::make_shared<Room>(context_, library_, id, open, onEnd));
}

Room* Rooms::find(const std::string& uid) const {
  for (const auto& room : rooms_) {
    if (room->table().find(uid) != nullptr) return room.get();
  }
  return nullptr;
}

/// The room may be in the middle of one of its own timers, so it is silenced now and freed later.
void Rooms::remove(const std::string& id) {
  const auto found = std::ranges::find(rooms_, id, &Room::id);
  if (found == rooms_.end()) return;
  (*found)->close();
  gathered_.erase(id);
  runtime_.deleteLater(*found);
  rooms_.erase(found);
}

}  // namespace quibbel::server
