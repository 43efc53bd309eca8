/*
 * Seats players, counts the lobby down once a second and creates the game when the count has run
 * out. The room owns the table and the game works on it by reference, so both see the same seats.
 * After the start the lobby clock is stopped, and departures are passed on to the game until it is
 * over. Practice players join an open lobby one at a time after a wait, and give way as others
 * come.
 */
#include "server/game/room.h"

#include <algorithm>

namespace quibbel::server {
namespace {

/// Practice players fill a room only this far, so that a person's own turn comes soon enough.
constexpr int kPracticeTable = 4;

}  // namespace

Room::Room(Context& context, const Library& library, std::string id, bool open, Callback onEnd)
    : Actor(context),
      library_(library),
      id_(std::move(id)),
      open_(open),
      onEnd_(std::move(onEnd)),
      table_(context.clients) {
  lobbyClock_ = every(1000, &Room::tickLobby);
}

// Only people count towards the limit, since seat can dismiss a practice player to make room.
bool Room::welcomesStrangers() const { return open_ && !game_ && table_.people() < kSeats; }

// An open lobby is never stranded, because strangers may still come.
bool Room::isStranded() const { return !open_ && !game_ && table_.size() < fewestPlayers(); }

int Room::fewestPlayers() const { return open_ ? 3 : 2; }

void Room::seat(const Account& account, bool announce) {
  const bool practice = library_.practicePlayer(account.uid) != nullptr;
  if (table_.size() >= kPracticeTable) dismissPracticePlayer();
  // Each newcomer gets the whole countdown, and leaves time for a friend to follow.
  if (!practice) countdown_ = context_.options.pace.countdown;

  const Seat seat{.uid = account.uid, .details = publicDetails(account), .practice = practice};
  // Told before the seat is added, so the newcomer gets no notice of their own arrival.
  if (announce) table_.tellAll(entryOf(seat), kOnActorJoin);
  table_.seats.push_back(seat);
}

void Room::unseat(const std::string& uid) {
  // The seat must exist. Its timer is cancelled so that giveUp does not run later for a player who
  // has gone.
  table_.find(uid)->absence.cancel();
  std::erase_if(table_.seats, [&](const Seat& seat) { return seat.uid == uid; });
  if (isOver()) return;
  table_.tellAll(Json::object({{"uid", uid}}), kOnActorLeave);
  // Comes after the removal because the game judges by the seats that remain.
  if (game_) game_->playerLeft(uid);
}

void Room::keepSeat(const std::string& uid, Callback giveUp) {
  Timer& absence = table_.find(uid)->absence;
  // A timer that is already running is kept, so losing the connection again does not extend the
  // deadline.
  if (!absence) absence = after(context_.options.pace.seatKept * 1000, std::move(giveUp));
}

Json Room::details() const {
  Json users = Json::array();
  for (const Seat& seat : table_.seats) users.push(entryOf(seat));
  return Json::object({{"users", users}, {"turboMode", false}});
}

void Room::onClose() {
  if (game_) game_->close();
}

Json Room::entryOf(const Seat& seat) const {
  return Json::object(
      {{"uid", seat.uid}, {"rid", id_}, {"name", seat.name()}, {"details", seat.details}});
}

void Room::tickLobby() {
  const Options& options = context_.options;
  const bool waitedEnough = ++secondsWaited_ >= options.pace.practiceWait;
  if (open_ && options.practicePlayers && waitedEnough && table_.size() < kPracticeTable) {
    seatPracticePlayer();
  }

  // If the full count is 10 and a departure comes at 4, the count returns to 10 and is sent once.
  // Later ticks find it full and stay silent.
  if (table_.size() < fewestPlayers()) {
    // The lobby hides its Leave button in the last seconds, and only a later count brings it back.
    if (std::exchange(countdown_, options.pace.countdown) == options.pace.countdown) return;
    table_.tellAll(Json::object({{"t", countdown_}}));
  } else if (countdown_ > 0) {
    // Sends the value before lowering it, so the table sees 1 last and the game starts on the
    // following tick.
    table_.tellAll(Json::object({{"t", countdown_--}}));
  } else {
    lobbyClock_.cancel();
    game_ = std::make_unique<Game>(context_, library_, table_, onEnd_);
  }
}

void Room::seatPracticePlayer() {
  std::vector<const Account*> idle;
  for (const Account& player : library_.practicePlayers) {
    if (table_.find(player.uid) == nullptr) idle.push_back(&player);
  }
  // The list cannot be empty: fewer than four seats are taken here, and the library has six
  // practice players.
  seat(*context_.random.pick(idle));
}

void Room::dismissPracticePlayer() {
  const auto found = std::ranges::find(table_.seats, true, &Seat::practice);
  // Passes a copy, because unseat still uses the uid after erasing the seat that holds it.
  if (found != table_.seats.end()) unseat(std::string(found->uid));
}

}  // namespace quibbel::server
