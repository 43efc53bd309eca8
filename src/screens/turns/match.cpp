/*
 * Turns searches, server matches and stored games into the parameters of the versus screen. A
 * search opens that screen through showSearch, and findPlayer asks the server separately; its
 * answer is used only if the screen is still searching, and otherwise dropped. Stored games skip
 * the search and open the screen with both players filled in. The local player is player1
 * throughout, whichever place the game's record gives them.
 */
#include "screens/turns/match.h"

#include "core/translations.h"
#include "data/profile_manager.h"
#include "data/replies.h"
#include "net/networker.h"
#include "screens/menu/entry.h"
#include "screens/popups/popupui_class.h"
#include "screens/turns/turn_based_class.h"
#include "screens/turns/turn_rules.h"

namespace quibbel::turns {
namespace {

constexpr double kRetryDelay = 5000;

void showVersus(Config& config, const receivedParams& params) {
  // Without the main-menu panel there is nothing to open on, and the call does nothing. If a
  // versus screen is already open, it is reused with the new parameters.
  if (const auto panel = entry::getInstance(config)) {
    turnBasedClass::new_(config, panel->group())->createFindOrStart(params);
  }
}

receivedParams startOf(Config& config, const TurnGame& game) {
  const ProfileManager& profile = *config.class_.PROFILE_MANAGER;
  PlayerDetails player = profile.getPlayerDetails();
  player.turnsCount = game.round;
  return {.startGame = true,
          .params = {player, PlayerDetails::opponentIn(game, player.uid)},
          .game_id = game.game_id};
}

// The uid is left alone; only what would be seen is replaced, and `showRandom` hides the portrait.
void conceal(Config& config, PlayerDetails& opponent) {
  opponent.nametoview = config.class_.TRANSLATIONS->find("Random player");
  opponent.picture.clear();
  opponent.isSubscribed = false;
  opponent.showRandom = true;
}

/// A game that nobody has taken yet has no opponent to show.
receivedParams startOfStored(Config& config, const TurnGame& game) {
  receivedParams start = startOf(config, game);
  if (start.params.player2Details.uid.empty()) conceal(config, start.params.player2Details);
  return start;
}

/// The answer to an abandoned search must leave the screen of another game alone.
std::shared_ptr<turnBasedClass> searchScreen(Config& config) {
  const auto screen = turnBasedClass::getinstance(config);
  return screen && screen->isFinding() ? screen : nullptr;
}

void onMatch(Config& config, const Json& reply, bool random) {
  const auto screen = searchScreen(config);
  if (!screen) return;
  const TurnGame game = TurnGame::fromJson(reply);
  receivedParams start = startOf(config, game);
  start.turn_details = game.turn_details;
  // A new match starts the player's count at 0, in place of the round that startOf has filled in.
  start.params.player1Details.turnsCount = 0;
  start.params.player2Details.uid = game.player2;
  if (random) conceal(config, start.params.player2Details);
  screen->createFindOrStart(start);
}

void onNoMatch(Config& config, const std::string& reason, const FindPlayerParams& params) {
  const auto giveUp = [&config](const std::string& text) {
    // The screen is looked up again after the message, because by then it may have closed or gone
    // on to a game.
    showMessage(config, text, [&config] {
      if (const auto screen = searchScreen(config)) screen->destroy();
    });
  };
  // These two reasons end the search. Any other, including an empty one, leads to another try
  // after 5000 ms, repeated for as long as the screen is still searching.
  if (reason == "notQbl1Player") {
    giveUp("Your friend has different version of the game. Can't start the game with him/her");
  } else if (reason == "no player matched") {
    giveUp("Sorry, can't Find the Match.");
  } else if (const auto screen = searchScreen(config)) {
    // The timer is the screen's, so that a search which has been given up makes no game.
    screen->after(kRetryDelay, [&config, params] {
      if (searchScreen(config)) findPlayer(config, params);
    });
  }
}

}  // namespace

void findPlayer(Config& config, const FindPlayerParams& params) {
  // An empty friendUid is sent as false, not as an empty string, and later decides whether the
  // opponent found is concealed.
  const bool random = params.friendUid.empty();
  config.class_.NETWORKER->findTurnBasedPlayer(
      Json::object({{"turnBasedGame", true},
                    {"username", config.class_.PROFILE_MANAGER->getUserName()},
                    {"friendUid", random ? Json(false) : Json(params.friendUid)}}),
      [&config, params, random](const Json& reply) {
        isErrorReply(reply) ? onNoMatch(config, reply["msg"].asString(), params)
                            : onMatch(config, reply, random);
      });
}

void showSearch(Config& config, const std::string& friendUid) {
  // This sends no request. The name is a text to be translated, which newDuellist does because
  // `find` is set.
  showVersus(config,
             {.find = true,
              .params = {config.class_.PROFILE_MANAGER->getPlayerDetails(),
                         {.uid = friendUid, .nametoview = "Finding Player", .find = true}}});
}

void playGame(Config& config, const TurnGame& game) {
  receivedParams start = startOfStored(config, game);
  // Lets the versus screen tell how long the game has been waiting, as it does for a game that
  // asks to continue.
  start.freshGame = true;
  showVersus(config, start);
}

void playPendingMove(Config& config, const Json& justPlayed) {
  const ProfileManager& profile = *config.class_.PROFILE_MANAGER;
  const auto game = pendingMove(profile.getTurnGames(), profile.getUserID(), justPlayed);
  if (!game) return;
  receivedParams start = startOfStored(config, *game);
  // If game 7 was just played and is found again, this is false and the turn starts by itself; if
  // game 9 is found instead, the screen waits for the Continue button.
  start.askToContinue = game->game_id != justPlayed;
  showVersus(config, start);
}

}  // namespace quibbel::turns
