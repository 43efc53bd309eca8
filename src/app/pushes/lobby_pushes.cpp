#include "app/pushes/lobby_pushes.h"

#include "screens/hub/lobby_class.h"
#include "screens/hub/rooms.h"
#include "screens/social/party/party_class.h"

namespace quibbel::pushes {
namespace {

void endParty(const PushContext& context) {
  if (const auto party = partyClass::getInstance(context.config)) party->SetCurrentPartyDetails();
}

}  // namespace

void takeToLobby(const PushContext& context, const Json& push) {
  // A party that has opened its room to strangers is a party no more.
  if (push["migrate"]) endParty(context);
  openRoom(context.config, push);
}

void preGameStart(const PushContext& context, const Json& /*push*/) {
  if (const auto lobby = lobbyClass::getinstance(context.config)) lobby->PREGAMESTART();
}

void countdown(const PushContext& context, const Json& push) {
  if (const auto lobby = lobbyClass::getinstance(context.config)) lobby->COUNTDOWN(push);
}

void notEnoughPartyPlayers(const PushContext& context, const Json& /*push*/) {
  lobbyClass::destroyLive(context.config);
  endParty(context);
}

}  // namespace quibbel::pushes
