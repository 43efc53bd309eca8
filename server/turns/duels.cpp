/*
 * Keeps each game as one database row, with the whole game in its record column and the other
 * columns there to search by. Lookups go through select, which builds fresh copies, so a change to
 * a Duel lasts only once save or publish writes it back. A move goes through publish, which stamps
 * the time, stores the game and pushes each player their own view of it. A resignation deletes the
 * row; an opponent who is offline gets a copy in a second table, which takeNews empties at their
 * next start-up or reconnection.
 */
#include "server/turns/duels.h"

#include <algorithm>
#include <map>

namespace quibbel::server {
namespace {

/// The resignations that wait for a player who is away, from each opponent: a few tell all that
/// there is to tell, and a game that is made and resigned again and again must not pile them up.
constexpr int kUntoldResignationsByOpponent = 3;

// Fields that do not apply yet are left out: no link before the drawing is archived, no guess
// before there is one. A turn without a guesser carries an empty refUids in place of guid. The
// word to guess is never part of this record.
Json turnRecord(const DuelTurn& turn, const std::string& origin) {
  Json record = Json::object({{"duid", turn.drawer}});
  turn.guesser.empty() ? record.set("refUids", Json::array()) : record.set("guid", turn.guesser);
  if (!turn.archive.empty()) record.set("dlink", Drawings::link(origin, turn.archive));
  if (!turn.guess.empty()) record.set("guess", turn.guess);
  return record;
}

}  // namespace

Duels::Duels(Context& context, const Library& library)
    : Actor(context), drawings(context), library_(library) {
  context_.database.define(R"(
      CREATE TABLE IF NOT EXISTS duels (
        id TEXT PRIMARY KEY, player1 TEXT NOT NULL, player2 TEXT NOT NULL,
        unattended INTEGER NOT NULL, modified INTEGER NOT NULL, record TEXT NOT NULL);
      CREATE INDEX IF NOT EXISTS duels_by_player1 ON duels (player1);
      CREATE INDEX IF NOT EXISTS duels_by_player2 ON duels (player2);
      CREATE INDEX IF NOT EXISTS duels_unattended ON duels (unattended);
      CREATE INDEX IF NOT EXISTS duels_by_pair ON duels (player1, player2);
      CREATE TABLE IF NOT EXISTS untold_resignations (uid TEXT NOT NULL, record TEXT NOT NULL);
      CREATE INDEX IF NOT EXISTS untold_resignations_by_uid ON untold_resignations (uid))");
  route("connector.dataBaseHandler.removeThisGameRecord", Access::keyed, &Duels::resign);
  listen(context_.startingUp, &Duels::addTurnGames);
  listen(context_.reconnecting, &Duels::repeatLostPushes);
}

// The condition becomes part of the SQL text, so callers pass fixed text and hand values over as
// parameters. Rows come least recently modified first, and Matchmaker::playUnattended relies on
// that when it stops at the first game that is too recent.
std::vector<Duel> Duels::select(const std::string& condition, Database::Parameters parameters) {
  std::vector<Duel> duels;
  const std::string query = "SELECT record FROM duels WHERE " + condition + " ORDER BY modified";
  for (const Json& row : context_.database.rows(query, parameters)) {
    duels.push_back(Duel::fromStoredForm(row["record"].unwrapped()));
  }
  return duels;
}

std::optional<Duel> Duels::find(const std::string& id) {
  const std::vector<Duel> found = select("id = ?", {id});
  return found.empty() ? std::nullopt : std::optional(found.front());
}

// An unknown id and a game between other players get the same refusal, so the sender cannot tell
// which it was.
Duel Duels::get(const Request& request, const Json& id) {
  const auto duel = find(id.asString());
  if (!duel || !duel->has(request.uid)) throw Refusal("no such game");
  return *duel;
}

std::vector<Duel> Duels::of(const std::string& uid) {
  return select("player1 = ? OR player2 = ?", {uid, uid});
}

// The pair is tried in both seatings, since either may be player1. If they share several games,
// the one left alone longest is returned.
std::optional<Duel> Duels::between(const std::string& uid, const std::string& other) {
  const std::vector<Duel> found = select(
      "(player1 = ? AND player2 = ?) OR (player1 = ? AND player2 = ?)", {uid, other, other, uid});
  return found.empty() ? std::nullopt : std::optional(found.front());
}

std::vector<Duel> Duels::withoutOpponent(const std::string& uid) {
  return select("player1 = ? AND player2 = ''", {uid});
}

std::vector<Duel> Duels::unattended() { return select("unattended = 1"); }

void Duels::save(const Duel& duel) {
  const std::string& guesser = duel.current().guesser;
  // Without an archived drawing the turn still waits for its drawer, so the game is not up for
  // taking. With one, an empty guesser or a practice player gives 1, and a person as guesser gives
  // 0. The flag is worked out anew at each save, so a changed turn that is not saved keeps its old
  // flag.
  const bool unattended = !duel.current().archive.empty() &&
                          (guesser.empty() || library_.practicePlayer(guesser) != nullptr);
  context_.database.execute("INSERT OR REPLACE INTO duels VALUES (?, ?, ?, ?, ?, ?)",
                            {duel.id, duel.player1, duel.player2, unattended ? 1 : 0,
                             duel.lastModified, duel.storedForm()});
}

void Duels::publish(Duel& duel) {
  // The stamp comes before save because it goes into the row, and it restarts the wait that
  // practice players observe. A plain save leaves it alone, so the game keeps its place in the
  // order.
  duel.lastModified = context_.now();
  save(duel);
  drawings.keepOnly(duel.id, duel.turns);
  for (const std::string& uid : {duel.player1, duel.player2}) {
    if (!uid.empty()) tell(uid, recordFor(duel, uid));
  }
}

void Duels::transfer(const std::string& guest, const std::string& uid) {
  for (Duel& duel : of(guest)) {
    // Moving this game would seat the account against itself, so it stays with the guest.
    if (duel.has(uid)) continue;
    (duel.player1 == guest ? duel.player1 : duel.player2) = uid;
    // The turns name their players apart from the two seats, so both must change together, or the
    // account would hold a seat in a game whose turns still name the guest.
    for (DuelTurn& turn : duel.turns) {
      if (turn.drawer == guest) turn.drawer = uid;
      if (turn.guesser == guest) turn.guesser = uid;
    }
    publish(duel);
  }
}

void Duels::tell(const std::string& uid, const Json& record) {
  context_.clients.push(uid, Json::object({{"msgType", "tg"}, {"msg", record}}));
}

Json Duels::recordFor(const Duel& duel, const std::string& uid) {
  Json record = Json::object({{"game_id", duel.id},
                              {"player1", duel.player1},
                              {"player2", duel.player2},
                              {"round", duel.round},
                              {"last_modified", duel.lastModified}});
  for (const DuelTurn& turn : duel.turns) {
    // Links depend on the origin of this player's client, so a record made for one player is not
    // to be sent to the other.
    record.edit("turn_details").push(turnRecord(turn, context_.clients.originOf(uid)));
  }
  const std::string& other = duel.opponentOf(uid);
  const Account* opponent = library_.practicePlayer(other);
  if (opponent == nullptr) opponent = context_.accounts.find(other);
  // An empty seat ends here, as does an opponent whose account is not found: the record then has
  // no name or picture, only showRandom.
  if (opponent == nullptr) return record.set("showRandom", true);

  const Json details = publicDetails(*opponent);
  for (const char* key :
       {"nametoview", "currentAvatar", "newCurrentAvatar", "picture", "isSubscribed"}) {
    if (details.has(key)) record.set(key, details[key]);
  }
  return record;
}

/// A client keeps a resigned game by itself, so a second report would list it twice.
Json Duels::resign(const Request& request) {
  const std::string id = namedId(request.body, "game_id");
  Json removed = Json::object({{"gameRemoved", true}, {"game_id", id}});
  // The opponent may have been the first to resign.
  if (!find(id)) return removed;

  const Duel duel = get(request, id);
  const std::string& opponent = duel.opponentOf(request.uid);
  // Telling the opponent is a message to them like any other.
  if (!opponent.empty()) context_.outreach.take(request.client, runtime_.now());
  if (context_.clients.isOnline(opponent)) {
    tell(opponent, recordFor(duel, opponent).set("resigned", true));
  } else if (context_.accounts.find(opponent) != nullptr) {
    keepResignation(opponent, duel);
  }
  context_.database.execute("DELETE FROM duels WHERE id = ?", {duel.id});
  drawings.takeStrokes(duel.id);
  drawings.keepOnly(duel.id, {});
  return removed;
}

void Duels::keepResignation(const std::string& uid, const Duel& duel) {
  const std::string& resigner = duel.opponentOf(uid);
  // Makes room before the insert: the newest two from this resigner are skipped and older ones
  // deleted, so the new row makes three. With rows 4, 7 and 9, row 4 goes. In SQLite, OFFSET needs
  // a LIMIT, and -1 means none. The resigner may sit in either seat, hence the look at both
  // players.
  context_.database.execute(
      "DELETE FROM untold_resignations WHERE rowid IN (SELECT rowid FROM untold_resignations "
      "WHERE uid = ? AND ? IN (json_extract(record, '$.player1'), json_extract(record, "
      "'$.player2')) ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
      {uid, resigner, kUntoldResignationsByOpponent - 1});
  context_.database.execute("INSERT INTO untold_resignations VALUES (?, ?)",
                            {uid, duel.storedForm()});
}

Json Duels::takeNews(const std::string& uid) {
  Json games = Json::array();
  for (const Duel& duel : of(uid)) games.push(recordFor(duel, uid));
  std::vector<Json> rows = context_.database.rows(
      "DELETE FROM untold_resignations WHERE uid = ? RETURNING rowid, record", {uid});
  // SQLite promises no order for the rows that RETURNING gives, and the count below needs the
  // oldest first.
  std::ranges::sort(rows, {}, [](const Json& row) { return row["rowid"].asInt64(); });
  std::vector<Duel> resigned;
  std::map<std::string, int> untold;
  for (const Json& row : rows) {
    resigned.push_back(Duel::fromStoredForm(row["record"].unwrapped()));
    ++untold[resigned.back().opponentOf(uid)];
  }
  // A database of an earlier version may hold any number of one opponent's: the latest few go.
  for (const Duel& duel : resigned) {
    // The count is compared before it drops. With five from one opponent it reads 5, 4, 3, 2, 1,
    // so the two oldest are skipped and the last three reported.
    if (untold[duel.opponentOf(uid)]-- > kUntoldResignationsByOpponent) continue;
    games.push(recordFor(duel, uid).set("resigned", true));
  }
  return games;
}

void Duels::addTurnGames(const Request& request, Json& reply) {
  reply.set("turnGames", takeNews(request.uid));
}

/// A client that reconnects in the middle of a turn goes on without a start-up fetch.
void Duels::repeatLostPushes(const Request& request, Json&) {
  // Without a game_id nothing is taken, so kept resignations stay stored for a later fetch.
  if (!request.body.has("game_id")) return;
  for (const Json& record : takeNews(request.uid).items()) tell(request.uid, record);
}

}  // namespace quibbel::server
