/*
 * Carries connection events to the live screens. A message is looked up in two tables, first by
 * its msgType and then by the keys it holds, so one push can reach several handlers, or none.
 * Players who join or leave go straight to the lobby, the party or the voice channel, and a
 * disconnect starts the networker's reload.
 */
#include "app/pushes/push_router.h"

#include "app/pushes/board_pushes.h"
#include "app/pushes/friend_pushes.h"
#include "app/pushes/game_pushes.h"
#include "app/pushes/lobby_pushes.h"
#include "app/pushes/party_pushes.h"
#include "app/pushes/turn_pushes.h"
#include "core/config.h"
#include "data/profile_manager.h"
#include "net/networker.h"
#include "net/push_codes.h"
#include "screens/hub/lobby_class.h"
#include "screens/social/party/party_class.h"
#include "screens/social/voice/webrtc.h"

namespace quibbel {
namespace {

// A plain function pointer keeps the tables constexpr, so a handler can hold no state of its own
// and gets what it needs from the PushContext.
struct Route {
  std::string_view code;
  void (*handle)(const PushContext&, const Json& push);
};

// A code may stand in more than one row. ACPT_FRND has two, and both handlers run,
// onFriendAccepted first.
constexpr Route kByMsgType[] = {
    {push::MESSAGE, pushes::onChatLine},
    {push::SYSTEM_MESSAGE, pushes::onChatLine},
    {push::UNFRIEND, pushes::onUnfriended},
    {push::PARTY_MESSAGE, pushes::onPartyMessage},
    {push::FRND_RQST, pushes::onFriendRequest},
    {push::ACPT_FRND, pushes::onFriendAccepted},
    {push::ACPT_FRND, pushes::onPartyPostAnswered},
    {push::PARTY_INVITE, pushes::onPartyInvite},
    {push::TURNGAME_UPDATE, pushes::onTurnGameUpdate},
    {push::GLOBALCHAT_MESSAGE, pushes::onPublicPost},
};

// The keys of one push are handled in this order.
constexpr Route kByKey[] = {
    {push::TAKE_TO_Lobby, pushes::takeToLobby},
    {push::PRE_GAME_START, pushes::preGameStart},
    {push::COUNTDOWN, pushes::countdown},
    {push::NOT_ENOUGH_PARTY_PLAYERS, pushes::notEnoughPartyPlayers},
    {push::KICK, pushes::onMemberLeft},
    {push::SWAP_WORD, pushes::onChoiceCountdown},
    {push::SWAP_WORD, pushes::onBoardCountdown},
    {push::SWAP_WORD, pushes::onTurboCountdown},
    {push::ENDGAMETIMER, pushes::onBoardCountdown},
    {push::ENDGAMETIMER, pushes::onTurboCountdown},
    {push::GAME_START, pushes::onGameStart},
    {push::TURNSTART, pushes::onTurnStart},
    {push::TURNEND, pushes::onTurnEnd},
    {push::TURNEND, pushes::onTurboTurnEnd},
    {push::GUESS, pushes::onGuess},
    {push::GAMETIMER, pushes::onGameTimer},
    {push::ANIMATION, pushes::onReveal},
    {push::ANIMATION, pushes::onTurboReveal},
    {push::DRAW, pushes::onDraw},
    {push::WORD_SELECT, pushes::onTurboWordSelect},
    {push::WORD_SELECT, pushes::onWordSelect},
};

void onMessage(const PushContext& context, const Json& body) {
  // Voice sees each message before the filter below, even one that the router then drops.
  context.config.class_.WEBRTC->onMessage(body);
  const std::string msgType = body["msgType"].asString();
  const bool chatIsOff = !context.config.class_.PROFILE_MANAGER->getGlobalMsgStart();
  // Leaving here skips the key table as well, so nothing else in a public chat message is handled
  // while that chat is off.
  if (msgType == push::GLOBALCHAT_MESSAGE && chatIsOff) return;
  for (const Route& route : kByMsgType) {
    // The search goes on after a match, as the rows with a repeated code need.
    if (route.code == msgType) route.handle(context, body);
  }
  for (const Route& route : kByKey) {
    // The order of the table counts, not that of the keys in the push: one that holds both DRAW
    // and TURNSTART runs onTurnStart before onDraw. A key whose value converts to false counts as
    // missing.
    if (body[route.code]) route.handle(context, body);
  }
}

void onActorJoin(const PushContext& context, const Json& player) {
  if (const auto lobby = lobbyClass::getinstance(context.config)) lobby->onActorJoin(player);
  if (const auto party = partyClass::getInstance(context.config)) party->onActorJoin(player);
}

void onActorLeave(const PushContext& context, const Json& player) {
  // The voice channel is left even when no lobby is open. The party is not told here: it learns of
  // a member's going from the KICK key, through onMemberLeft.
  if (player["uid"]) context.config.class_.WEBRTC->leaveChannel(player["uid"].asString());
  if (const auto lobby = lobbyClass::getinstance(context.config)) lobby->onActorLeave(player);
}

}  // namespace

ListenerSet pushRouter(Config& config, bool isInParty) {
  // Each bound listener holds its own copy of the context, but the Config in it is a reference and
  // must outlive the listener set.
  const PushContext context{config, config.class_.PROFILE_MANAGER->getUserID(), isInParty};
  return {
      {ConnectionEvent::ON_MESSAGE, std::bind_front(onMessage, context)},
      {ConnectionEvent::ON_ACTOR_JOIN, std::bind_front(onActorJoin, context)},
      {ConnectionEvent::ON_ACTOR_LEAVE, std::bind_front(onActorLeave, context)},
      {ConnectionEvent::ON_DISCONNECT,
       [&config](const Json&) { config.class_.NETWORKER->reload(); }},
  };
}

}  // namespace quibbel
