/*
 * Translates between the stored JSON of the player and the typed values the program works with.
 * Most server data sits in one object under "profile_details", whose life is kept as JSON text, so
 * a change to it goes through getLife and putInLife, which decode the text and write it back
 * whole. Values passed to hold wait for the next save, which lets several of them go out together
 * with a final put, add or save. Preferences are read and written apart from the record.
 */
#include "data/profile_record.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace quibbel {
namespace {

// Both the list given to callers, in this order, and the test for a valid frame: getCurrentFrame
// answers an empty text for an id that is missing here.
constexpr std::string_view kFrames[] = {"hf1", "hf2", "hf3", "hf4", "hf5", "hf6",
                                        "cf1", "cf2", "cf3", "cf4", "cf5", "cf6"};
constexpr int kDaysPerYear = 365;

/// The text to store for a `life` object of the server, whose `dailyReward` is a wait in seconds
/// and becomes a time on the clock. Nothing when it does not decode.
std::optional<std::string> lifeToStore(const Json& received, double now) {
  Json life = received.unwrapped();
  if (!life.isObject()) return std::nullopt;
  // With the clock at 1000.7, a wait of 59.2 becomes 1000 + 60 = 1060, and a wait of -60 gives the
  // same. Only a life fresh from the server may come through here; a stored one already holds a
  // clock time, and the clock would be added twice.
  if (const auto wait = life["dailyReward"].number()) {
    life.set("dailyReward", std::floor(now) + std::abs(std::ceil(*wait)));
  }
  return life.dump();
}

/// Gives a new profile those balances and possessions of the earlier one that it lacks or garbles.
void fillGaps(Json& details, const Json& earlier) {
  const auto fill = [&](std::initializer_list<const char*> keys, auto isSound) {
    for (const char* key : keys) {
      // An earlier value is copied only when it is sound itself, so a gap may remain. A sound new
      // value wins, even if it is lower.
      if (!isSound(details[key]) && isSound(earlier[key])) details.set(key, earlier[key]);
    }
  };
  fill({"level", "trophies", "coins"}, [](const Json& it) { return it.number().has_value(); });
  fill({"currentAvatar"}, [](const Json& it) { return it.isString(); });
  fill({"avatar", "title", "drawingTools"},
       [](const Json& it) { return it.unwrapped().isArray(); });
  fill({"life"}, [](const Json& it) { return it.unwrapped().isObject(); });
}

}  // namespace

std::string savedDrawingName(int number) { return fmt::format("entireGroup{}.png", number); }

bool ProfileRecord::isHeLoggedinUser(std::string_view uid) {
  return uid.starts_with('P') || uid.starts_with('C');
}

bool ProfileRecord::isLoggedinUser() {
  const bool registered = isHeLoggedinUser(getUserID());
  // The answer is also kept in the record, which is why this test is not const; it is stored with
  // the next save.
  hold("IsloggedInUser", registered);
  return registered;
}

std::string ProfileRecord::getUserNameToView(std::string_view uid) const {
  // Another registered player is shown as "user123". The player's own name is used only for a
  // registered id; a guest, or an own account without a name, gets the translated "Guest".
  if (isHeLoggedinUser(uid)) {
    if (uid != getUserID()) return "user123";
    if (!getUserName().empty()) return getUserName();
  }
  return translate("Guest");
}

PlayerDetails ProfileRecord::getPlayerDetails() const {
  return {.uid = getUserID(),
          .nametoview = getUserName(),
          .currentAvatar = getcurrentavatar(),
          .picture = getProfileURL(),
          .isSubscribed = getIsPremium()};
}

void ProfileRecord::setprofiledata(const Json& details) {
  if (!details.isObject()) return;
  Json stored = details;
  // A life that does not decode stays as received, and fillGaps below can then replace it with the
  // earlier one.
  if (const auto life = lifeToStore(details["life"], runtime_.epochSeconds())) {
    stored.set("life", *life);
  }
  // What was stored for another account must not pass to this one.
  const Json owner = textOrNull(getUserID());
  // The old owner and profile are compared and read before the two writes below replace them. The
  // life taken over here already holds a clock time, so this must follow the conversion above.
  if (field("profileOwner") == owner) fillGaps(stored, getprofiledata());
  hold("profileOwner", owner);
  put("profile_details", std::move(stored));
}

void ProfileRecord::putOwned(std::string_view key, const Json& ids) {
  if (const Json list = ids.unwrapped(); list.isArray()) putDetail(key, list);
}

// The new map replaces the stored one whole; keys that it lacks are not carried over.
void ProfileRecord::putMap(std::string_view key, const Json& map) {
  if (Json decoded = map.unwrapped(); decoded.isObject()) put(key, std::move(decoded));
}

void ProfileRecord::putCount(std::string_view map, std::string_view key, const Json& count) {
  if (const auto number = count.number()) putInside(map, key, *number);
}

Json ProfileRecord::getLife() const {
  const Json life = getprofiledata()["life"].unwrapped();
  return life.isObject() ? life : Json();
}

// The life object is decoded, changed and written back as text, so its other keys survive. Without
// a stored life, or with a null value, nothing is written.
void ProfileRecord::putInLife(std::string_view key, const Json& value) {
  Json life = getLife();
  if (life && !value.isNull()) putDetail("life", life.set(key, value).dump());
}

void ProfileRecord::setLifeCount(const Json& life, std::optional<int> hearts) {
  // A given number of hearts takes precedence, and the life argument is then ignored.
  if (hearts) {
    putInLife("qbl1Lives", *hearts);
  } else if (const auto text = lifeToStore(life, runtime_.epochSeconds())) {
    putDetail("life", *text);
  }
}

void ProfileRecord::setPowerUps(const Json& count) {
  if (const auto number = count.number()) putInLife("powerUps", *number);
}

std::optional<std::int64_t> ProfileRecord::getNxtAdsTime(bool forHearts) const {
  const Json time = getLife()[forHearts ? "hNxAd" : "cNxAd"];
  return time.number() ? std::optional(time.asInt64()) : std::nullopt;
}

void ProfileRecord::setNxtAdsTime(const Json& time, bool forHearts) {
  if (const auto number = time.number()) putInLife(forHearts ? "hNxAd" : "cNxAd", *number);
}

std::string ProfileRecord::getCurrentFrame() const {
  const std::string id = getLife()["cFrame"].asString();
  return isAFrame(id) ? id : "";
}

std::vector<std::string> ProfileRecord::getAllFrame() {
  return {std::begin(kFrames), std::end(kFrames)};
}

bool ProfileRecord::isAFrame(std::string_view id) { return std::ranges::count(kFrames, id) > 0; }

void ProfileRecord::countOrClear(std::string_view key, bool increment) {
  if (increment) {
    add(key, 1);
  } else {
    put(key, 0);
  }
}

MsgTable ProfileRecord::getMsgTable() const {
  MsgTable table;
  for (const auto& [uid, lines] : field("msgTable").members()) {
    // The lookup creates the entry, so a conversation without lines still appears in the table.
    std::vector<PrivateChatLine>& conversation = table[uid];
    for (const Json& line : lines.items()) conversation.push_back(PrivateChatLine::fromJson(line));
  }
  return table;
}

void ProfileRecord::setMsgTable(const MsgTable& table) {
  Json::Object stored;
  stored.reserve(table.size());
  for (const auto& [uid, conversation] : table) {
    Json lines = Json::array();
    for (const PrivateChatLine& line : conversation) lines.push(line.toJson());
    stored.emplace_back(uid, std::move(lines));
  }
  put("msgTable", Json::objectOf(std::move(stored)));
}

void ProfileRecord::addChatLine(const PrivateChatLine& line) {
  Json lines = field("msgTable")[line.uidOfMsgToDisplay];
  Json::Array& items = lines.editItems();
  items.push_back(line.toJson());
  // Drops the oldest lines from the front until kMaxChatLines remain. The size check keeps the
  // subtraction from reaching before the start of a shorter list.
  if (items.size() > kMaxChatLines) items.erase(items.begin(), items.end() - kMaxChatLines);
  putInside("msgTable", line.uidOfMsgToDisplay, std::move(lines));
}

ChatCount ProfileRecord::getChatCount() const {
  ChatCount counts;
  for (const auto& [uid, entry] : field("chatCount").members()) {
    counts[uid] = entry["count"].asInt();
  }
  return counts;
}

void ProfileRecord::setChatCount(const ChatCount& counts) {
  Json::Object stored;
  stored.reserve(counts.size());
  for (const auto& [uid, count] : counts)
    stored.emplace_back(uid, Json::object({{"count", count}}));
  put("chatCount", Json::objectOf(std::move(stored)));
}

void ProfileRecord::setChatCount(std::string_view uid, int count) {
  putInside("chatCount", uid, Json::object({{"count", count}}));
}

void ProfileRecord::setChatCountForMain(bool increment, int decrease, bool reset) {
  std::int64_t count = getChatCountForMain();
  // The decrease comes before the increment: from 3, a decrease of 2 with an increment gives 2,
  // while a decrease of 5 is ignored and gives 4. A reset overrides both, and a negative count is
  // stored as 0.
  if (decrease > 0 && decrease <= count) count -= decrease;
  if (increment) ++count;
  put("chatCountForMenu", reset || count < 0 ? 0 : count);
}

std::vector<std::string> ProfileRecord::getRecentFriendList() const {
  return field("recentFriendList").asStrings();
}

void ProfileRecord::setRecentFriendList(const std::vector<std::string>& uids) {
  put("recentFriendList", Json::arrayOf(uids));
}

bool ProfileRecord::moveToFrontOfRecentFriends(const std::string& uid) {
  // The list is long, and moving one id in it must not copy all the others.
  return change("recentFriendList", [id = Json(uid)](Json& list) {
    // Entries of another kind are converted first, so that the comparisons below meet only texts.
    if (!std::ranges::all_of(list.items(), &Json::isString)) list = Json::arrayOf(list.asStrings());
    Json::Array& uids = list.editItems();
    if (!uids.empty() && uids.front() == id) return false;
    const auto found = std::ranges::find(uids, id);
    if (found == uids.end()) {
      uids.insert(uids.begin(), id);
    } else {
      // Moving c in [a, b, c] gives [c, a, b], with a and b in their old order. The erase then
      // starts behind the front and removes further copies of the id.
      std::rotate(uids.begin(), found, found + 1);
      uids.erase(std::remove(uids.begin() + 1, uids.end(), id), uids.end());
    }
    return true;
  });
}

void ProfileRecord::putGames(std::string_view key, const std::vector<TurnGame>& games) {
  Json list = Json::array();
  for (const TurnGame& game : games) list.push(game.toJson());
  put(key, std::move(list));
}

void ProfileRecord::setTurnGames(std::vector<TurnGame> games) {
  // Games with the same last_modified keep the order in which they came.
  std::ranges::stable_sort(games, std::greater(), &TurnGame::last_modified);
  putGames("turnGames", games);
}

bool ProfileRecord::checkFriendInTurnGames(std::string_view uid) const {
  // An empty id is refused first, since it would otherwise match a game with an empty player
  // field.
  return !uid.empty() && std::ranges::any_of(getTurnGames(), [uid](const TurnGame& game) {
    return game.player1 == uid || game.player2 == uid;
  });
}

std::vector<TurnGame> ProfileRecord::getResignedGames() const {
  return TurnGame::listFromJson(field("resignedGames"));
}

void ProfileRecord::setDay(int dayOfMonth) {
  // The counts are cleared before the add below, so the first call on another day leaves
  // sessionCountToday at 1. That add also saves the held values.
  if (dayOfMonth != getDay()) {
    hold("sessionCountToday", 0);
    hold("rewardAdsShownCount", 0);
  }
  hold("today", dayOfMonth);
  add("sessionCountToday", 1);
}

void ProfileRecord::setNoOfGameDays() {
  const Json today = localDate();
  const Json start = field("gameStartedOn");
  const auto differs = [&](std::string_view key) { return today[key] != start[key]; };
  if (differs("day") || differs("month") || differs("year")) {
    // Without a stored start the default makes the difference 0, and today merely becomes the
    // start. Across a new year the difference is negative: from day 363 to day 2 it is -361, and
    // adding 365 gives 4 days.
    const double days = today["yday"].asDouble() - start["yday"].asDouble(today["yday"].asDouble());
    hold("noOfGameDays", getNoOfGameDays() + (days < 0 ? days + kDaysPerYear : days));
    hold("gameStartedOn", today);
  }
  save();
}

void ProfileRecord::setCritiUpdate(bool critical) {
  // False is ignored, so a notice once stored is not cleared from here.
  if (critical) put("criticalUpdate", true);
}

EventProgress ProfileRecord::getHalloweenDetails() const {
  const Json& details = field("halloweenDetails");
  return {details["hallowLevel"].asInt(1), details["hallowNoOfGames"].asInt()};
}

void ProfileRecord::setHalloweenDetails(EventProgress progress) {
  put("halloweenDetails",
      Json::object({{"hallowLevel", progress.level}, {"hallowNoOfGames", progress.noOfGames}}));
}

EventProgress ProfileRecord::getChristmasDetails() const {
  const Json& details = field("christmasDetails");
  return {details["christLevel"].asInt(1), details["christNoOfGames"].asInt()};
}

void ProfileRecord::setChristmasDetails(EventProgress progress) {
  put("christmasDetails",
      Json::object({{"christLevel", progress.level}, {"christNoOfGames", progress.noOfGames}}));
}

void ProfileRecord::seedTurnBasedDrawingCount() {
  if (!preference("turnBasedDrawingCount")) putPreference("turnBasedDrawingCount", 0);
}

void ProfileRecord::updateTurnBasedDrawingCount() {
  // A missing count reads as -1 and is stored as 0; a stored 4 becomes 5.
  putPreference("turnBasedDrawingCount", preference("turnBasedDrawingCount").asDouble(-1) + 1);
}

void ProfileRecord::setCurrentSkin(const std::string& skin) {
  if (!skin.empty()) putPreference("currentSkin", skin);
}

void ProfileRecord::setHalloAppliedOnce(bool applied) {
  if (applied) putPreference("hallOnce", true);
}

std::optional<int> ProfileRecord::getFreeSpinLeftCount() const {
  const Json count = preference("freeSpinLeftCount");
  // Keeps a count that was never stored apart from a stored 0.
  return count.number() ? std::optional(count.asInt()) : std::nullopt;
}

bool ProfileRecord::getShowHeartsReplacedPopup() {
  // For a new player this getter also writes: the notice is marked as done, so that it stays done
  // after the newUser flag is lowered.
  if (getnewUserOrNot()) setShowHeartsReplacedPopup(true);
  return preference("ShowHeartsReplacedPopup").isTrue();
}

}  // namespace quibbel
