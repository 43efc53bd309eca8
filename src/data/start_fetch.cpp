/*
 * Turns the server's start reply into stored profile data, in two separate steps.
 * storeStartDetails writes the profile, the entitlements, the waiting chat texts and the turn
 * games straight into the ProfileManager, and hands on the drawings' addresses for download.
 * fetchFriendLists sends one request for each non-empty list of ids and merges the replies in a
 * shared FriendFetch. The last reply stores the merged lists and runs the callback.
 */
#include "data/start_fetch.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "data/data_host.h"
#include "data/db_dealer.h"
#include "data/profile_manager.h"
#include "net/networker.h"
#include "net/routes.h"

namespace quibbel::data {
namespace {

// Ties a key to its list in FriendLists. The same key serves in the start reply, the request body
// and the answer to it.
struct FriendKind {
  const char* key;
  std::vector<FriendEntry> FriendLists::*list;
};

constexpr FriendKind kFriendKinds[] = {{"friends", &FriendLists::friends},
                                       {"pending", &FriendLists::pending},
                                       {"removed", &FriendLists::removed},
                                       {"blocked", &FriendLists::blocked}};

// Takes a boolean or a number: true gives 1, 3 stays 3.
int asMark(const Json& mark) { return mark.isTrue() ? 1 : mark.asInt(); }

void storeProfile(ProfileManager& profile, const Json& reply) {
  const Json& details = reply["profile"];
  profile.setTurnDrawCountServer(reply["turnDrawCount"]);
  profile.setAorB(reply["AorB"].asString());
  profile.setEventsInfo(reply["events_info"]);
  profile.setprofiledata(details);
  profile.setstats(reply["stats"]);
  profile.setisBanned(asMark(reply["isBanned"]));
  profile.setisWarned(asMark(details["shouldWarn"]));
  profile.setRewards(reply["rewards"]);
  profile.setCurrentSkin(profile.getLife()["cSkin"].asString());

  const std::pair<const char*, void (ProfileRecord::*)(int)> counts[] = {
      {"gameHearts", &ProfileRecord::setGameHearts},
      {"turboGameHearts", &ProfileRecord::setTurboGameHearts},
      {"dailyRewardHearts", &ProfileRecord::setDailyRewardHearts},
      {"dailyPowerUps", &ProfileRecord::setDailyPowerUps}};
  // A key without a number is skipped, so a reply that lacks "gameHearts" leaves the stored count
  // as it was.
  for (const auto& [key, store] : counts) {
    if (details[key].number()) (profile.*store)(details[key].asInt());
  }

  if (reply["picture"].isString()) profile.setProfileURL(reply["picture"].asString());
  if (const auto name = details["nametoview"].asString(); !name.empty()) profile.setUserName(name);
}

void storeEntitlements(ProfileManager& profile, const Json& reply) {
  // A reply without noAds does not take back a stored one, while the premium and adGift marks
  // below are written either way.
  if (isRaised(reply["noAds"])) profile.setNOAds(true);
  const bool premium = isRaised(reply["isPremium"]);
  if (premium) profile.setNewToThisVersion4123(false);
  profile.setIsPremium(premium);
  profile.setRemoveAdd(isRaised(reply["profile"]["adGift"]));
}

/// `waiting` maps each sender to the texts that came while the player was away.
void storeWaitingMessages(ProfileManager& profile, const Json& waiting, const std::string& ownUid) {
  // Works on local values and writes them back at the end. Two texts from one sender and one from
  // another add 2 and 1 to their unread counts and 3 to the main one.
  MsgTable table = profile.getMsgTable();
  ChatCount unread = profile.getChatCount();
  int total = 0;
  for (const auto& [sender, texts] : waiting.members()) {
    for (const std::string& text : texts.asStrings()) {
      appendChatLine(table, {.friendUid = ownUid, .msg = text, .uidOfMsgToDisplay = sender});
      ++unread[sender];
      ++total;
    }
  }
  profile.addChatCountForMain(total);
  profile.setChatCount(unread);
  profile.setMsgTable(table);
}

/// Answers the addresses of the drawings in the server's games.
std::vector<std::string> storeTurnGames(ProfileManager& profile, const Json& list) {
  std::vector<TurnGame> games = TurnGame::listFromJson(list);
  std::vector<std::string> links;
  for (const TurnGame& game : games) {
    std::ranges::copy(game.drawingLinks(), std::back_inserter(links));
  }
  // setTurnGames gets the whole new list, so the resigned games are carried over here. They join
  // after the links are gathered and so add no downloads.
  std::ranges::copy(profile.getResignedGames(), std::back_inserter(games));
  profile.setTurnGames(std::move(games));
  return links;
}

/// One fetch of the friend lists, which its unanswered requests keep alive. A list that the server
/// fails to deliver stays as it is stored.
class FriendFetch : public std::enable_shared_from_this<FriendFetch> {
 public:
  FriendFetch(Config& config, Json startDetails, ReplyCallback callback)
      : config_(config),
        profile_(*config.class_.PROFILE_MANAGER),
        startDetails_(std::move(startDetails)),
        callback_(std::move(callback)) {}

  void start(bool notify) {
    const Json idLists = startDetails_["friends"];
    countRequests(idLists["pending"].unwrapped());
    for (const FriendKind& kind : kFriendKinds) {
      const Json uids = idLists[kind.key].unwrapped();
      if (!uids.isArray()) {
        // No list came, so finish falls back on the stored one. An empty array is different: it
        // sends no request, and the stored list ends up empty unless another reply fills it.
        undelivered_.push_back(kind);
      } else if (!uids.empty()) {
        // The first request sent carries the caller's notify and later ones carry false, so at
        // most one request of a fetch asks for it.
        request(kind, uids, std::exchange(notify, false));
      }
    }
    // With no request sent, no reply will come to end the fetch.
    if (unanswered_ == 0) finish();
  }

 private:
  // Counted afresh, or every fetch would count the same requests once more.
  void countRequests(const Json& pending) {
    if (pending.isArray()) profile_.setFriendRequests(pending.size());
  }

  void request(FriendKind kind, const Json& uids, bool notify) {
    Json body = Json::object({{"appName", config_.globals.AppName},
                              {"myUid", profile_.getUserID()},
                              {"notify", notify}});
    if (!profile_.getUserName().empty()) body.set("fromUserName", profile_.getUserName());
    // Each list travels as JSON text. All four keys are set to "[]" before the asked one is
    // overwritten, so this order matters.
    for (const FriendKind& other : kFriendKinds) body.set(other.key, "[]");
    body.set(kind.key, uids.dump());

    ++unanswered_;
    config_.class_.NETWORKER->request(
        routes::fetchFriendsNeedAtStart, std::move(body),
        [self = shared_from_this(), kind](const Json& reply) { self->onReply(kind, reply); });
  }

  void onReply(FriendKind asked, const Json& reply) {
    if (!reply[asked.key].unwrapped().isArray()) undelivered_.push_back(asked);
    // Takes entries under all four keys, whichever list was asked for, so one reply can add to
    // several lists.
    for (const FriendKind& kind : kFriendKinds) {
      std::ranges::move(FriendEntry::listFromJson(reply[kind.key]),
                        std::back_inserter(lists_.*kind.list));
    }
    if (--unanswered_ == 0) finish();
  }

  void finish() {
    const FriendLists stored = profile_.getfriends();
    // If the pending request fails but another reply brought pending entries, those stand and the
    // stored ones are not mixed in.
    for (const FriendKind& kind : undelivered_) {
      if ((lists_.*kind.list).empty()) lists_.*kind.list = stored.*kind.list;
    }
    profile_.setfriends(lists_);
    callIfSet(callback_, startDetails_.set("friends", lists_.toJson()));
  }

  Config& config_;
  ProfileManager& profile_;
  Json startDetails_;
  ReplyCallback callback_;
  FriendLists lists_;
  std::vector<FriendKind> undelivered_;
  int unanswered_ = 0;
};

}  // namespace

void storeStartDetails(Config& config, DataHost& host, const Json& reply,
                       const std::string& ownUid) {
  ProfileManager& profile = *config.class_.PROFILE_MANAGER;
  storeProfile(profile, reply);
  storeEntitlements(profile, reply);
  if (reply["chat"]) {
    storeWaitingMessages(profile, reply["chat"]["chat"].unwrapped(), ownUid);
    host.redrawUnreadBadges();
  }
  // Anything but an array leaves the stored games alone. The argument below is evaluated first, so
  // the games are stored before the download is asked for.
  if (const Json games = reply["turnGames"].unwrapped(); games.isArray()) {
    config.class_.DATABASE_HANDLER->downloadAndUnzip(storeTurnGames(profile, games), true);
  }
}

void fetchFriendLists(Config& config, const Json& reply, bool notify, ReplyCallback callback) {
  if (!reply["friends"]) return callIfSet(callback, reply);
  // This pointer ends with the statement; from then on the request callbacks own the object.
  std::make_shared<FriendFetch>(config, reply, std::move(callback))->start(notify);
}

}  // namespace quibbel::data
