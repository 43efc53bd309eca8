/*
 * Turns pushes about the party and the public chat into calls on whichever party object and
 * screens exist, and leaves a record in the profile or the post store when the screen that would
 * show the news is closed. Invitations and answered posts share two helpers: isPlaying keeps a
 * player in a lobby, game or result screen from being moved, and leavePublicChat supplies the
 * party object through which a room is then created or entered.
 */
#include "app/pushes/party_pushes.h"

#include "core/translations.h"
#include "data/profile_manager.h"
#include "engine/base/strings.h"
#include "net/push_codes.h"
#include "screens/game/game_class.h"
#include "screens/hub/game_list.h"
#include "screens/hub/lobby_class.h"
#include "screens/results/game_over_class.h"
#include "screens/results/inter_score_board.h"
#include "screens/social/party/invitation.h"
#include "screens/social/party/party_class.h"
#include "screens/social/party/party_ui_class.h"
#include "screens/social/public_chat/global_chat_class.h"
#include "screens/social/public_chat/public_post.h"
#include "ui/notice.h"

namespace quibbel::pushes {
namespace {

bool isPlaying(Config& config) {
  return lobbyClass::getinstance(config) || gameClass::getInstance(config) ||
         inter_scoreBoard::getInstance(config) || gameOverClass::getinstance(config);
}

/// Clears the way for a party that has come of the public chat.
std::shared_ptr<partyClass> leavePublicChat(Config& config) {
  // The chat is closed before the party is fetched or made. A party object that exists already is
  // reused, so no second one is made beside it.
  config.class_.PROFILE_MANAGER->setGlobalChatParams({});
  globalChatClass::closeAndEnableMenu(config);
  const auto party = partyClass::getInstance(config);
  return party ? party : partyClass::new_(config);
}

void showBusyNotice(Config& config, const std::string& msg) {
  // The phrase is translated by itself because msg can also hold a player's name, which has no
  // translation. The finished text is then marked as not to be translated again.
  const std::string phrase = config.class_.TRANSLATIONS->find(party::kAlreadyInGame);
  showGreenPopupWithText(
      config, {.text = replaceAll(msg, party::kAlreadyInGame, phrase), .dontTransalte = true});
}

}  // namespace

void onPartyMessage(const PushContext& context, const Json& push) {
  Config& config = context.config;
  const auto message = partyChatMessage::fromJson(push);
  // The party object gets the message whether or not its screen is open. Without the screen, the
  // profile is told first and then the hub.
  if (const auto party = partyClass::getInstance(config)) party->setChat(message);
  if (const auto screen = partyUiClass::getInstance(config)) {
    screen->createMessage(message, true);
  } else {
    config.class_.PROFILE_MANAGER->setPartyChatCount(true);
    if (const auto hub = gameList::getInstance(config)) hub->friendsCount();
  }
}

void onPartyInvite(const PushContext& context, const Json& push) {
  Config& config = context.config;
  const std::string msg = push["msg"].asString();
  // The test on the uid comes last, so during a game it is not reached. A direct-join message that
  // fails a test goes on to the branches below and can still be shown as an ordinary invitation.
  if (msg == party::kDirectJoin && !isPlaying(config) &&
      config.ui.state<party::DirectJoinRequest>().take(push["uid"].asString())) {
    leavePublicChat(config)->returnToParty({.rid = push["rid"]});
  } else if (msg.find(party::kAlreadyInGame) != std::string::npos) {
    if (globalChatClass::getInstance(config)) showBusyNotice(config, msg);
  } else if (const auto party = partyClass::getInstance(config)) {
    party->showPartyPopUp(push);
  }
}

void onPublicPost(const PushContext& context, const Json& push) {
  Config& config = context.config;
  const FriendLists lists = config.class_.PROFILE_MANAGER->getfriends();
  // This stands before the hub, the chat and the store, so a blocked player's post is neither
  // shown nor kept.
  if (findFriend(lists.blocked, push["uid"].asString()) != nullptr) return;
  if (const auto hub = gameList::getInstance(config)) hub->showRecentMessagePopup(push);
  if (const auto chat = globalChatClass::getInstance(config)) {
    chat->createMessage(push);
  } else {
    storePublicPost(config, push);
  }
}

void onPartyPostAnswered(const PushContext& context, const Json& push) {
  Config& config = context.config;
  const Json& extra = push["extra"];
  // Ordinary friend acceptances arrive here too, since the router gives the same code to
  // onFriendAccepted and to this handler.
  if (extra["joinParty"] != "join") return;
  const std::string other = extra["uid2"].asString();
  const Json& rid = extra["rid"];
  if (isPlaying(config)) {
    // The name precedes the phrase, which is why onPartyInvite searches within a message rather
    // than comparing all of it.
    const std::string name = config.class_.PROFILE_MANAGER->getUserName();
    return party::sendInvitation(config, name + " " + std::string(party::kAlreadyInGame), other,
                                 rid);
  }
  // These words stand where a room id would. Passed on, they would be taken for a room, and the
  // public chat would already have been closed.
  if (rid == "full" || rid == "inOtherParty") return;
  const auto party = leavePublicChat(config);
  // Without a room a party is made with the other player. With a room, inviteMe decides between
  // entering it at once and sending the other player a direct-join invitation to it.
  if (!rid) {
    party->createAndJoinParty(other);
  } else if (extra["inviteMe"]) {
    party->returnToParty({.rid = rid});
  } else {
    party::sendInvitation(config, party::kDirectJoin, other, rid);
  }
}

void onMemberLeft(const PushContext& context, const Json& push) {
  const auto party = partyClass::getInstance(context.config);
  if (party) party->onActorLeave(push[push::KICK].asString());
}

}  // namespace quibbel::pushes
