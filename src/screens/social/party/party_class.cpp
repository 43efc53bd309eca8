/*
 * Keeps the client's copy of the party's roster and chat, and turns server replies and single
 * joins or departures into changes of the voice room and the party screen. Making a party and
 * joining one meet in `enter`, which marks the player as in a party and hands the roster to
 * `SetCurrentPartyDetails`; an empty roster there ends the party. `onActorJoin` and `onActorLeave`
 * then amend the roster one member at a time. The voice room is held by `config_.class_.WEBRTC`,
 * outside this state, so dropping the party has to close the room as well.
 */
#include "screens/social/party/party_class.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <utility>

#include "core/firebase.h"
#include "data/db_dealer.h"
#include "data/profile_manager.h"
#include "net/networker.h"
#include "net/push_codes.h"
#include "net/routes.h"
#include "screens/hub/game_list.h"
#include "screens/hub/lobby_class.h"
#include "screens/hub/neighbours.h"
#include "screens/menu/entry.h"
#include "screens/social/friends/add_friend_to_party_popup.h"
#include "screens/social/party/invitation.h"
#include "screens/social/party/party_cards.h"
#include "screens/social/party/party_ui_class.h"
#include "screens/social/voice/webrtc.h"
#include "ui/wording.h"

namespace quibbel {
namespace {

constexpr std::size_t kRosterLimit = 6;
constexpr std::size_t kSlots = 7;
constexpr std::size_t kChatLimit = 100;
constexpr int kNoticeNameLimit = 7;

constexpr double kScreenDelay = 100;
constexpr double kJoinNoticeDelay = 200;
constexpr double kRulesDelay = 1000;

std::vector<partyMember> membersOf(const Json& roster) {
  std::vector<partyMember> members;
  for (std::size_t i = 0; i < kRosterLimit; ++i) {
    // Entries that are not objects are skipped, so a reply without a roster, or an empty `Json`,
    // gives an empty list. Callers read that as "no party".
    if (roster.at(i).isObject()) members.push_back(partyMember::fromJson(roster.at(i)));
  }
  return members;
}

/// Month, day and year, two digits each.
std::string localDate(double epochSeconds) {
  const auto time = static_cast<std::time_t>(epochSeconds);
  std::tm local{};
  localtime_r(&time, &local);
  // `tm_mon` counts from 0 and `tm_year` from 1900, so 7 March 2025 gives 2 + 1, 7 and 125 % 100,
  // or "03/07/25". The date follows the device's time zone.
  return fmt::format("{:02}/{:02}/{:02}", local.tm_mon + 1, local.tm_mday, local.tm_year % 100);
}

void closeFriendPicker(Config& config) {
  if (const auto picker = addFriendToPartypopup::getInstace(config)) picker->destroy();
}

Json roomOptions(const AppGlobals& globals) {
  return Json::object({{"VCode", globals.APP_VERSION_CODE}});
}

}  // namespace

std::shared_ptr<partyClass> partyClass::new_(Config& config) {
  if (const auto earlier = getInstance(config)) {
    // The voice room is not part of this state, so it is closed on its own before the state goes.
    earlier->joinAudioConv();
    earlier->close();
  }
  return config.ui.open<partyClass>();
}

std::shared_ptr<partyClass> partyClass::getInstance(Config& config) {
  return config.ui.instance<partyClass>();
}

bool partyClass::isInParty(Config& config) {
  const auto party = getInstance(config);
  return party && party->isInParty();
}

int partyClass::getNumberOfUsers() const {
  // The size is unsigned, so it is cast before the subtraction: an empty roster gives max(-1, 0) =
  // 0. Three entries mean two other members, as the player is counted on the roster too.
  return std::max(static_cast<int>(partyDetails_.size()) - 1, 0);
}

std::vector<std::string> partyClass::getCurrentPartyUserIDs() const {
  std::vector<std::string> uids;
  for (const partyMember& member : partyDetails_) uids.push_back(member.uid);
  return uids;
}

void partyClass::SetCurrentPartyDetails(const Json& roster, bool joinVoice) {
  // `enter` must set `isInParty_` before it calls this, or the new roster would be dropped here.
  // The same test makes a second call to end the party harmless.
  if (!isInParty_) return;
  partyDetails_ = membersOf(roster);
  isInParty_ = !partyDetails_.empty();
  if (!isInParty_) {
    chat_.clear();
    // Outside a party no screen has a mute switch, so the microphone must not stay open.
    joinAudioConv();
  }
  for (const partyMember& member : partyDetails_) {
    rememberVoiceId(member);
    const bool isMine = member.uid == profile().getUserID();
    // The player's own entry triggers the voice room, so a roster of several members does not
    // reopen it for each of them.
    if (joinVoice && isMine && member.rid) joinAudioConv(member.rid, true);
  }
  if (isInParty_) closeOtherPanels();
  showScreen();
}

void partyClass::onActorJoin(const Json& entry) {
  if (!isInParty_) return;
  partyMember member = partyMember::fromJson(entry);
  // `fromJson` prefers the name in `details`; for a join the entry's own `name` wins, with the uid
  // as the last resort.
  member.name = entry["name"].asString(member.uid);
  // A repeated join for a known uid leaves the roster and the voice room alone, but still brings
  // up the screen below.
  const bool isNew = std::ranges::count(partyDetails_, member.uid, &partyMember::uid) == 0;
  if (isNew && partyDetails_.size() < kSlots) {
    partyDetails_.push_back(member);
    profile().setPreviousPartyRoomId(member.rid);
    rememberVoiceId(member);
    // Whoever makes a party has nobody to talk to before this.
    if (getNumberOfUsers() == 1 && member.rid) joinAudioConv(member.rid, true);
  }
  closeFriendPicker(config_);
  showScreenAndRules();
}

// Unlike a join, a departure redraws the screen only if there is one, and does not open it. The
// party goes on when the player is left alone; only the voice room closes. The uid also leaves the
// muted list, so a mute does not outlast the member's stay.
void partyClass::onActorLeave(const std::string& uid) {
  if (!isInParty_) return;
  std::erase_if(partyDetails_, [&](const partyMember& member) { return member.uid == uid; });
  std::vector<std::string> muted = profile().getMutedUids();
  std::erase(muted, uid);
  profile().setMutedUids(std::move(muted));
  if (getNumberOfUsers() < 1) joinAudioConv();
  if (const auto screen = partyUiClass::getInstance(config_)) screen->addFriendsBtn();
}

void partyClass::sendPartyInvite(const std::string& f_uid) {
  const auto invite = [this, f_uid](const Json& rid) {
    party::sendInvitation(config_, party::kInvite, f_uid, rid);
  };
  if (!isInParty_) return createParty(invite);
  // The second entry's room is tried before the first's. A player alone has no slot 1, so slot 0
  // supplies the room; if neither has one, no invitation goes out.
  for (const std::size_t slot : {1, 0}) {
    if (slot < partyDetails_.size() && partyDetails_[slot].rid)
      return invite(partyDetails_[slot].rid);
  }
}

void partyClass::createAndJoinParty(const std::string& f_uid) {
  createParty([this, f_uid](const Json& rid) {
    party::sendInvitation(config_, party::kDirectJoin, f_uid, rid);
  });
}

void partyClass::createParty(std::function<void(const Json& rid)> onCreated) {
  const Json body =
      Json::object({{"username", profile().getUserName()}, {"options", roomOptions(globals())}});
  networker().request(routes::createParty, body,
                      bound([this, onCreated = std::move(onCreated)](const Json& reply) {
                        enter(reply, false);
                        // The room is read from the top of the reply or else from its first roster
                        // entry. Without either, `onCreated` is not called and nobody is invited.
                        const Json& rid = reply["rid"] ? reply["rid"] : reply.at(0)["rid"];
                        if (rid) onCreated(rid);
                      }));
}

void partyClass::showPartyPopUp(const Json& push) {
  if (!profile().isLoggedinUser() || !config_.class_.WEBRTC) return;
  // The offer waits for the voice library, so `offerInvitation` judges whether the player is busy
  // at that later moment, not when the push came in.
  config_.class_.WEBRTC->initLib(false, bound([this, push] { offerInvitation(push); }));
}

void partyClass::offerInvitation(const Json& push) {
  // A player alone in a party counts as free, because `getNumberOfUsers` leaves the player out.
  if (!entry::getInstance(config_) || lobbyClass::getinstance(config_) || getNumberOfUsers() > 0) {
    return;
  }
  partyInvite(*popupuiClass::currentOrNew(config_),
              {.fromUserName = push["fromUserName"].asString(),
               .yesFun = bound([this, rid = push["rid"]] { returnToParty({.rid = rid}); })});
}

void partyClass::returnToParty(const returnToPartyParams& params) {
  joinParty(params, [this, rid = params.rid](int members) {
    after(kScreenDelay, [this, rid, members] { arrive(rid, members); });
  });
}

void partyClass::joinParty(const returnToPartyParams& params,
                           std::function<void(int members)> callBack) {
  if (!params.rid) return;
  const Json body = Json::object(
      {{"rid", params.rid}, {"partyJoin", params.partyJoin}, {"options", roomOptions(globals())}});
  networker().request(routes::joinParty, body,
                      bound([this, callBack = std::move(callBack)](const Json& reply) {
                        // A reply without members changes nothing: the current party stays and
                        // `callBack` is not run.
                        if (membersOf(reply).empty()) return;
                        enter(reply, true);
                        callBack(static_cast<int>(partyDetails_.size()));
                      }));
}

void partyClass::enter(const Json& roster, bool joinVoice) {
  const std::vector<partyMember> members = membersOf(roster);
  if (members.empty()) return;
  // The old roster is still in place here, so its first room can be compared with the new one. The
  // same room keeps its chat, as when the player comes back from a game; another room starts with
  // an empty one, and an open screen is told to draw it again.
  if (partyDetails_.empty() || partyDetails_[0].rid != members[0].rid) {
    chat_.clear();
    if (const auto screen = partyUiClass::getInstance(config_)) screen->loadMesages();
  }
  isInParty_ = true;
  SetCurrentPartyDetails(roster, joinVoice);
}

void partyClass::arrive(const Json& rid, int members) {
  // This runs after a delay, in which the player may have left the party again.
  if (!isInParty_) return;
  profile().setPreviousPartyRoomId(rid);
  const auto hub = gameList::liveOrNew(config_);
  if (hub && globals().lang == "en") hub->showGameList({.notToFront = true});
  closeFriendPicker(config_);
  showScreenAndRules();
  if (members > 1) after(kJoinNoticeDelay, &partyClass::sendJoinNotice);
}

// The local party ends without waiting for the reply. `sendLeaveNotice` has to come before this
// call, since afterwards the roster is empty and `sendMessage` sends nothing.
void partyClass::leaveParty(std::function<void(const Json&)> callBack) {
  joinAudioConv();
  networker().request(routes::leaveParty, Json::object(), std::move(callBack));
  SetCurrentPartyDetails();
}

void partyClass::migrateToNormal() { networker().request(routes::migrateToNormal, Json::object()); }

void partyClass::startPartyGame() { networker().request(routes::startPartyGame, Json::object()); }

void partyClass::setChat(const partyChatMessage& message) {
  if (!isInParty_) return;
  // The oldest message goes before the new one is added, so the list stays at 100 or fewer.
  if (chat_.size() >= kChatLimit) chat_.erase(chat_.begin());
  chat_.push_back(message);
}

void partyClass::sendChat(const std::string& text) { sendMessage(text, false); }

void partyClass::sendLeaveNotice() {
  const std::string name = profile().getUserName();
  sendMessage((name.empty() ? "guest" : name) + kLeftParty, true);
}

void partyClass::sendJoinNotice() {
  const std::string name = cutName(profile().getUserName(), kNoticeNameLimit);
  sendMessage((name.empty() ? translate("Guest") : name) + kJoinedParty, true);
}

// The message is not added to `chat_` here; that is left to `setChat`.
void partyClass::sendMessage(const std::string& msg, bool leftOrJoined) {
  if (getNumberOfUsers() == 0) return;
  database().partyMessage(Json::object({{"msgType", push::PARTY_MESSAGE},
                                        {"msg", msg},
                                        {"friendsUid", Json::arrayOf(getCurrentPartyUserIDs())},
                                        {"fromUserName", profile().getUserName()},
                                        {"friendAvatar", profile().getcurrentavatar()},
                                        {"leftOrJoined", leftOrJoined}}));
}

void partyClass::joinAudioConv(const Json& rid, bool open) {
  // The current room is closed even when another is to be opened, so a change of party does not
  // keep the old room.
  config_.class_.WEBRTC->destroy();
  if (open) config_.class_.WEBRTC->createRoom(rid.asString());
}

void partyClass::muteRemoteUsersAudio(const std::string& uid, bool mute, std::string_view place) {
  const bool isMine = uid == profile().getUserID();
  analytics().buttonPress(isMine ? "self_mute" : "mute", Json::object({{"place", place}}));
  Webrtc& voice = *config_.class_.WEBRTC;
  isMine ? voice.muteMicroPhone(mute) : voice.muteUser(uid, mute);
}

void partyClass::rememberVoiceId(const partyMember& member) {
  // The stored table is copied, changed and written back whole. Entries of earlier members stay in
  // it, and a member seen again gets the newer id.
  auto ids = profile().getPartyUserAgoraIds();
  ids[member.uid] = member.id;
  profile().setPartyUserAgoraIds(std::move(ids));
}

/// An invitation can be accepted over any of them, and the party screen takes their place.
void partyClass::closeOtherPanels() {
  hub::removePrivateChat(config_);
  for (const hub::Tab tab : {hub::Tab::friends, hub::Tab::shop}) {
    if (const auto panel = hub::panelOf(config_, tab)) panel->remove();
  }
}

void partyClass::showScreen(bool showWarning) {
  if (!gameList::liveOrNew(config_)) return;
  auto screen = partyUiClass::getInstance(config_);
  // A screen that is sliding away would leave the player in a party without seeing it.
  if (screen && screen->isLeaving() && isInParty_) std::exchange(screen, nullptr)->remove();
  const bool opens = !screen;
  if (opens) screen = partyUiClass::create(config_, entry::getInstance(config_)->group());
  // The slots and the start button are filled in before the slide begins. A screen that is already
  // up is just redrawn.
  screen->addFriendsBtn(showWarning);
  if (opens) screen->slideIn();
}

void partyClass::showScreenAndRules() {
  if (!entry::getInstance(config_)) return;
  const auto rulesAreDue = [this] {
    return profile().getDateFormat() != localDate(runtime_.epochSeconds());
  };
  showScreen(rulesAreDue());
  if (!rulesAreDue()) return;
  after(kRulesDelay, [this, rulesAreDue] {
    // The date is tested again because two joins in quick succession start two timers. The first
    // shows the rules and stores today's date; the second then finds the dates equal and shows
    // nothing, so the rules come up once a day.
    if (rulesAreDue()) voiceChatWarningPopup(*popupuiClass::currentOrNew(config_));
    profile().setDateFormat(localDate(runtime_.epochSeconds()));
    // The start button refuses to start a game while this flag is set, so it is cleared whether or
    // not the popup was shown.
    if (const auto screen = partyUiClass::getInstance(config_)) screen->showWarning = false;
  });
}

}  // namespace quibbel
