/*
 * Sends each route of a list to a running server and checks that some handler answers it. The
 * requests carry no arguments, so a route may well reply with an error of its own; what fails the
 * test is the reply for an unknown route, an empty reply or a lost connection. A last request to a
 * route that does not exist shows what the unknown reply looks like.
 */
#include "net/routes.h"
#include "tests/server/fixture.h"

namespace quibbel::server::test {
namespace {

using Routes = ServerTest;

// Every route that the client sends, with a voice method that it names by itself.
constexpr routes::Route kLiveRoutes[] = {
    routes::entry,
    routes::reconnect,
    routes::updateUID,
    routes::joinRoom,
    routes::findTurnBasedPlayer,
    routes::createParty,
    routes::joinParty,
    routes::leaveParty,
    routes::migrateToNormal,
    routes::startPartyGame,
    routes::leaveRoom,
    routes::connect,
    routes::addMessage,
    routes::pushMessage,
    "connector.roomHandler.hangUp",
    routes::draw,
    routes::patternGuessCheck,
    routes::hint,
    routes::selectGuessWord,
    routes::swapDrawingWords,
    routes::submitGame,
    routes::forceQuitGame,
    routes::jumpToTurnBasedGame,
    routes::gameWorldList,
    routes::claimReward,
    routes::usernameAuth,
    routes::shareGame,
    routes::msgDifferentiator,
    routes::pushGlobalMessage,
    routes::partyMessage,
    routes::acceptAndJoinParty,
    routes::checkFriendListAndAccept,
    routes::removeFriendReq,
    routes::removeBlockFriend,
    routes::unFriend,
    routes::blockFriend,
    routes::fetchDetailsNeedAtStart,
    routes::fetchFriendsNeedAtStart,
    routes::updateGuestToken,
    routes::updateNotificationToken,
    routes::fetchStatsForQBL1,
    routes::updateQbl1User,
    routes::updateSkinAndFrame,
    routes::createNewGuestUser,
    routes::updateCurrentProgress,
    routes::updateShouldWarn,
    routes::userReport,
    routes::searchFriends,
    routes::changeCurrentavatar,
    routes::sinUpChineseQbl1,
    routes::passwordVerification,
    routes::sendRecoveryEmail,
    routes::claimDailyReward,
    routes::doubleCoinsAndHearts,
    routes::getDailySpinRewards,
    routes::endGameWatchAndClaimRewards,
    routes::updatePowerUps,
    routes::updateAvatars,
    routes::updateCoins,
    routes::updateDrawingToolsByToolsId,
    routes::updateHints,
    routes::updateExtendTime,
    routes::updateSwapWord,
    routes::updateFrame,
    routes::removeThisGameRecord,
    routes::getChristmasDetails,
};

TEST_F(Routes, EveryRouteThatTheClientSendsIsKnown) {
  constexpr std::string_view kPrefix = "connector.";
  for (const routes::Route route : kLiveRoutes) {
    // The next steps cut the prefix off by its length alone, so a route without it would lose part
    // of its own name.
    ASSERT_TRUE(route.starts_with(kPrefix)) << route;
    // A fresh player for each, since some routes end a game or the account's session.
    Player& player = addPlayer("named");
    // The keyed call takes the name without the prefix: "connector.roomHandler.hangUp" is sent as
    // "roomHandler.hangUp".
    const Json reply = player.keyed(std::string(route.substr(kPrefix.size())));
    // A handler that finds its arguments missing must answer, not drop the connection.
    EXPECT_TRUE(player.isConnected()) << route;
    EXPECT_FALSE(reply.isNull()) << route;
    EXPECT_NE(reply["error"], Json("unknown route")) << route;
  }
  Player& player = addPlayer();
  // Ties the check in the loop to the real wording. If the server's message changed, the
  // comparison above would pass for every route, and this line would fail.
  EXPECT_EQ(player.keyed("dataBaseHandler.testFun")["error"], Json("unknown route"));
}

}  // namespace
}  // namespace quibbel::server::test
