#include "server/turns/matchmaker.h"

#include <algorithm>

#include "server/core/secrets.h"

namespace quibbel::server {
namespace {

/// Practice players cannot see, so luck decides whether they guess a drawing.
constexpr double kPracticeLuck = 0.8;

Refusal noMatch(const std::string& why) {
  return {why, Json::object({{"err", true}, {"msg", why}})};
}

bool lists(const std::vector<std::string>& uids, const std::string& uid) {
  return std::ranges::count(uids, uid) > 0;
}

bool avoidEachOther(const Account& a, const Account& b) {
  return lists(a.blocked, b.uid) || lists(b.blocked, a.uid);
}

Duel newDuel(const std::string& drawer, const std::string& opponent) {
  return {.id = randomToken(),
          .player1 = drawer,
          .player2 = opponent,
          .turns = {{.drawer = drawer, .guesser = opponent}}};
}

}  // namespace

Matchmaker::Matchmaker(Context& context, const Library& library, Duels& duels)
    : Actor(context), library_(library), duels_(duels) {
  context_.database.define(
      "CREATE TABLE IF NOT EXISTS versions (uid TEXT PRIMARY KEY, version INTEGER NOT NULL)");
  route("connector.roomHandler.findTurnBasedPlayer", Access::player, &Matchmaker::match);
  listen(context_.startingUp, &Matchmaker::noteVersion);
  // Looking every second, instead of a timer for each game, carries on after a restart.
  if (context_.options.practicePlayers) every(1000, &Matchmaker::playUnattended);
}

Json Matchmaker::match(const Request& request) {
  const Account& player = context_.accounts.get(request.uid);
  if (player.banned) throw noMatch("no player matched");
  const Json& options = request.body["options"];
  Duel duel = options["friendUid"]
                  ? withFriend(player, options["friendUid"].asString(), options["VCode"])
                  : withAnybody(player);
  // Every match with a friend reaches them, the game new or not, and counts as a message to them.
  // Past the pace it is refused as no match, the refusal that a client of this route reads.
  if (options["friendUid"] && !context_.outreach.tryTake(request.client, runtime_.now())) {
    throw noMatch("too many messages");
  }
  duels_.publish(duel);
  return duels_.recordFor(duel, player.uid)
      .set("player1", player.uid)
      .set("player2", duel.opponentOf(player.uid));
}

Duel Matchmaker::withFriend(const Account& player, const std::string& friendUid,
                            const Json& version) {
  const Account* other = context_.accounts.find(friendUid);
  if (other == nullptr || !lists(other->friends, player.uid) || avoidEachOther(player, *other)) {
    throw noMatch("no player matched");
  }
  const Json theirs = context_.database.row("SELECT * FROM versions WHERE uid = ?", {friendUid});
  if (theirs && theirs["version"].asInt() != version.asInt()) throw noMatch("notQbl1Player");

  if (auto duel = duels_.between(player.uid, friendUid)) return *duel;
  return newDuel(player.uid, friendUid);
}

Duel Matchmaker::withAnybody(const Account& player) {
  for (Duel& duel : duels_.unattended()) {
    if (!duel.player2.empty() || duel.has(player.uid)) continue;
    if (avoidEachOther(player, context_.accounts.get(duel.player1))) continue;
    duel.join(player.uid);
    return duel;
  }
  // A game without an opponent cannot be deleted, so undrawn ones must not pile up.
  for (const Duel& duel : duels_.withoutOpponent(player.uid)) {
    if (duel.moveOf(player.uid) == Move::draw) return duel;
  }
  return newDuel(player.uid, "");
}

void Matchmaker::noteVersion(const Request& request, Json&) {
  if (!request.body.has("vcode")) return;
  context_.database.execute("INSERT OR REPLACE INTO versions VALUES (?, ?)",
                            {request.uid, request.body["vcode"].asInt()});
}

void Matchmaker::playUnattended() {
  for (Duel& duel : duels_.unattended()) {
    if (context_.now() - duel.lastModified < context_.options.pace.practiceAnswer) return;
    if (duel.player2.empty()) duel.join(context_.random.pick(library_.practicePlayers).uid);
    playAsPracticePlayer(duel);
    duels_.publish(duel);
  }
}

void Matchmaker::playAsPracticePlayer(Duel& duel) {
  if (duel.moveOf(duel.current().guesser) == Move::watch) duel.watch();
  std::set<std::string> used = {duel.previous().word, duel.current().word};
  duel.answer(context_.random.fraction() < kPracticeLuck);

  DuelTurn& turn = duel.current();
  turn.word = library_.sketchbook.pick(context_.random, used);
  turn.reward = rewardFor(library_.words.find(turn.word)->difficulty);
  duel.send(duels_.drawings.pack(duel.id, library_.sketchbook.codes(turn.word)));
}

}  // namespace quibbel::server
