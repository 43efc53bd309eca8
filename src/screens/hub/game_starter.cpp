/*
 * Chooses where a play control leads: to the party's start popup when the party has members, and
 * otherwise to a turn-based match or a room. Two things outlast `start`: the cover, which goes
 * shortly after a room is joined, and the wait for a party's game, which ends in `onRoomOpened`.
 */
#include "screens/hub/game_starter.h"

#include <utility>

#include "data/profile_manager.h"
#include "net/networker.h"
#include "screens/hub/lobby_class.h"
#include "screens/popups/free_hints_offer.h"
#include "screens/popups/popupui_class.h"
#include "screens/social/party/party_cards.h"
#include "screens/social/party/party_class.h"
#include "ui/guarded_wait.h"
#include "ui/texture_manager.h"

namespace quibbel::hub {
namespace {

constexpr double kCoverLinger = 70;

}  // namespace

void GameStarter::start(const StartGameParams& params) {
  // A start without a cover keeps the earlier one, so `removeCover` can still reach it.
  if (params.woodenBackGround) woodenBackGround_ = params.woodenBackGround;
  profile().set_amI_inParty(false);
  if (partyClass::isInParty(config_)) {
    const auto party = partyClass::getInstance(config_);
    if (party->getNumberOfUsers() > 0) {
      return startPartyPopup(*popupuiClass::replace(config_),
                             {.yesFun = bound(&GameStarter::startWithParty)});
    }
    // A party without users is left, and the start goes on as for a single player.
    party->leaveParty();
  }
  profile().setPreviousPartyRoomId();
  if (params.turnBasedGame) return networker().callFindPlayer({.friendUid = params.friendUid});
  networker().callJoinRoomFunction({.turboMode = params.turboMode}, bound([this] {
                                     after(kCoverLinger, &GameStarter::removeCover);
                                   }));
}

/// The answer to a party's start is not a reply but the push that opens its room.
void GameStarter::startWithParty(bool withStrangers) {
  // Looked up again, since the party may have ended while the popup was open.
  const auto party = partyClass::getInstance(config_);
  if (!party) return;
  endPartyWait_ = waitFor(*this, {});
  withStrangers ? party->migrateToNormal() : party->startPartyGame();
}

// The stored callback is emptied before it is called, so a second call, or one with no party
// waiting, does nothing.
void GameStarter::onRoomOpened() { callIfSet(std::exchange(endPartyWait_, {}), Json::object()); }

void GameStarter::removeCover() {
  if (!woodenBackGround_) return;
  woodenBackGround_.remove();
  textures().destroyTexture("swapWord");
}

void GameStarter::offerFreeHints(const std::string& place, Callback onDone) {
  lobbyClass::destroyLive(config_);
  const auto lobby = lobbyClass::new_(config_);
  lobby->create();
  lobby->createPlayers({lobbyPlayerDetails::mine(profile())});
  // The callback keeps the lobby's pointer, so it can still ask `wasLeft` after the lobby has
  // closed.
  get5FreeHintsPopup(*popupuiClass::replace(config_), place,
                     bound([this, lobby, onDone = std::move(onDone)] {
                       // An ad may end after its viewer has left.
                       if (lobby->wasLeft()) return;
                       popupuiClass::destroyCurrent(config_);
                       onDone();
                     }));
}

}  // namespace quibbel::hub
