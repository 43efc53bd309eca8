// The name of every call that the client makes to the game server.
#pragma once

#include <string_view>

namespace quibbel::routes {

using Route = std::string_view;

// Entering the server.
inline constexpr Route entry = "connector.entryHandler.entry";
// Apart from `roomHandlerPrefix`, each constant is named after the last part of its text, here
// `reconnect`. Only the text names the call, so renaming a constant leaves the call as it was,
// while editing the text changes what is asked of the server.
inline constexpr Route reconnect = "connector.entryHandler.reconnect";
inline constexpr Route updateUID = "connector.entryHandler.updateUID";
inline constexpr Route replaceData = "connector.entryHandler.replaceData";

// Rooms, parties and voice signalling.
inline constexpr Route joinRoom = "connector.roomHandler.joinRoom";
inline constexpr Route findTurnBasedPlayer = "connector.roomHandler.findTurnBasedPlayer";
// The party routes from here to `startPartyGame` address `roomHandler`, while `partyMessage` and
// `acceptAndJoinParty` address `friendsHandler`. The middle part of the text decides this, not the
// group in which a constant stands.
inline constexpr Route createParty = "connector.roomHandler.createParty";
inline constexpr Route joinParty = "connector.roomHandler.joinParty";
inline constexpr Route leaveParty = "connector.roomHandler.leaveParty";
inline constexpr Route migrateToNormal = "connector.roomHandler.migrateToNormal";
inline constexpr Route startPartyGame = "connector.roomHandler.startPartyGame";
inline constexpr Route leaveRoom = "connector.roomHandler.leaveRoom";
// Shares its name with the POSIX socket function `connect`, so keep it qualified as
// `routes::connect`: a using-directive for this namespace can make the bare name ambiguous where
// the system header is included.
inline constexpr Route connect = "connector.roomHandler.connect";
inline constexpr Route addMessage = "connector.roomHandler.addMessage";
// The same text as `roomHandlerPrefix` followed by `pushMessage`, so a route built from the prefix
// with that method name is equal to this one.
inline constexpr Route pushMessage = "connector.roomHandler.pushMessage";
/// A voice message may name a method of its own, which follows this.
inline constexpr Route roomHandlerPrefix = "connector.roomHandler.";

// Playing. `draw` and a real-time guess are notifies; every other route is a request.
inline constexpr Route draw = "connector.gameHandler.draw";
// Sent either way: a real-time guess goes out through `ProtocolClient::notify`, which takes no
// reply callback, so code that needs the answer has to use `request`.
inline constexpr Route patternGuessCheck = "connector.gameHandler.patternGuessCheck";
// Not to be confused with `updateHints`, which addresses `dataBaseHandler`.
inline constexpr Route hint = "connector.gameHandler.hint";
inline constexpr Route selectGuessWord = "connector.gameHandler.selectGuessWord";
// The similar `updateSwapWord` is a separate call to `dataBaseHandler`; neither text can stand in
// for the other.
inline constexpr Route swapDrawingWords = "connector.gameHandler.swapDrawingWords";
inline constexpr Route submitGame = "connector.gameHandler.submitGame";
inline constexpr Route forceQuitGame = "connector.gameHandler.forceQuitGame";
inline constexpr Route jumpToTurnBasedGame = "connector.gameHandler.jumpToTurnBasedGame";
inline constexpr Route gameWorldList = "connector.gameHandler.gameWorldList";
// Separate from `claimDailyReward`, which differs in its handler as well as in its method.
inline constexpr Route claimReward = "connector.gameHandler.claimReward";
// Addresses `gameHandler`, whereas `passwordVerification` addresses `dataBaseHandler`, so the two
// account checks do not share a prefix.
inline constexpr Route usernameAuth = "connector.gameHandler.usernameAuth";
inline constexpr Route shareGame = "connector.gameHandler.shareGame";

// Friends and messages.
inline constexpr Route msgDifferentiator = "connector.friendsHandler.msgDifferentiator";
inline constexpr Route pushGlobalMessage = "connector.friendsHandler.pushGlobalMessage";
inline constexpr Route partyMessage = "connector.friendsHandler.partyMessage";
// Not a variant of `joinParty` under the same handler: that one is
// `connector.roomHandler.joinParty`.
inline constexpr Route acceptAndJoinParty = "connector.friendsHandler.acceptAndJoinParty";
inline constexpr Route checkFriendListAndAccept =
    "connector.friendsHandler.checkFriendListAndAccept";
// This and the next three have names that are easily mixed up, yet each is a call of its own.
// Check the whole constant when choosing one, since all four have the same type and the compiler
// accepts any of them.
inline constexpr Route removeFriendReq = "connector.friendsHandler.removeFriendReq";
inline constexpr Route removeBlockFriend = "connector.friendsHandler.removeBlockFriend";
inline constexpr Route unFriend = "connector.friendsHandler.unFriend";
inline constexpr Route blockFriend = "connector.friendsHandler.blockFriend";

// The account, the profile, rewards and the shop.
inline constexpr Route fetchDetailsNeedAtStart =
    "connector.dataBaseHandler.fetchDetailsNeedAtStart";
// Friends have a start-up route apart from `fetchDetailsNeedAtStart`. It addresses
// `dataBaseHandler`, as `searchFriends` and `suggestedFriends` do, and not `friendsHandler`.
inline constexpr Route fetchFriendsNeedAtStart =
    "connector.dataBaseHandler.fetchFriendsNeedAtStart";
inline constexpr Route updateGuestToken = "connector.dataBaseHandler.updateGuestToken";
inline constexpr Route updateNotificationToken =
    "connector.dataBaseHandler.updateNotificationToken";
// Written with `QBL1` in capitals, whereas `updateQbl1User` and `sinUpChineseQbl1` have `Qbl1`. A
// case-sensitive search for one spelling misses the other.
inline constexpr Route fetchStatsForQBL1 = "connector.dataBaseHandler.fetchStatsForQBL1";
inline constexpr Route updateQbl1User = "connector.dataBaseHandler.updateQbl1User";
// `updateFrame` is a separate route for the frame without the skin.
inline constexpr Route updateSkinAndFrame = "connector.dataBaseHandler.updateSkinAndFrame";
inline constexpr Route createNewGuestUser = "connector.dataBaseHandler.createNewGuestUser";
inline constexpr Route updateCurrentProgress = "connector.dataBaseHandler.updateCurrentProgress";
inline constexpr Route updateShouldWarn = "connector.dataBaseHandler.updateShouldWarn";
inline constexpr Route userReport = "connector.dataBaseHandler.userReport";
inline constexpr Route searchFriends = "connector.dataBaseHandler.searchFriends";
// The lower-case `a` in `avatar` is part of the text that is sent, so keep it unless the server's
// method changes too.
inline constexpr Route changeCurrentavatar = "connector.dataBaseHandler.changeCurrentavatar";
// The spelling `sinUp` is likewise part of the route; correcting it here alone would ask for a
// method of another name.
inline constexpr Route sinUpChineseQbl1 = "connector.dataBaseHandler.sinUpChineseQbl1";
inline constexpr Route passwordVerification = "connector.dataBaseHandler.passwordVerification";
inline constexpr Route sendRecoveryEmail = "connector.dataBaseHandler.sendRecoveryEmail";
inline constexpr Route claimDailyReward = "connector.dataBaseHandler.claimDailyReward";
inline constexpr Route doubleCoinsAndHearts = "connector.dataBaseHandler.doubleCoinsAndHearts";
inline constexpr Route getDailySpinRewards = "connector.dataBaseHandler.getDailySpinRewards";
inline constexpr Route endGameWatchAndClaimRewards =
    "connector.dataBaseHandler.endGameWatchAndClaimRewards";
inline constexpr Route updatePowerUps = "connector.dataBaseHandler.updatePowerUps";
inline constexpr Route updateAvatars = "connector.dataBaseHandler.updateAvatars";
inline constexpr Route updateCoins = "connector.dataBaseHandler.updateCoins";
inline constexpr Route updateDrawingToolsByToolsId =
    "connector.dataBaseHandler.updateDrawingToolsByToolsId";
inline constexpr Route updateHints = "connector.dataBaseHandler.updateHints";
inline constexpr Route updateExtendTime = "connector.dataBaseHandler.updateExtendTime";
inline constexpr Route updateSwapWord = "connector.dataBaseHandler.updateSwapWord";
inline constexpr Route updateFrame = "connector.dataBaseHandler.updateFrame";
inline constexpr Route removeThisGameRecord = "connector.dataBaseHandler.removeThisGameRecord";
// Pairs with `updateChristmasDetails`. For Halloween there is only the update route here.
inline constexpr Route getChristmasDetails = "connector.dataBaseHandler.getChristmasDetails";
inline constexpr Route updateLang = "connector.dataBaseHandler.updateLang";
inline constexpr Route getFreeVip = "connector.dataBaseHandler.getFreeVip";
inline constexpr Route rewardHeartsOrCoins = "connector.dataBaseHandler.rewardHeartsOrCoins";
inline constexpr Route updateHalloweenDetails = "connector.dataBaseHandler.updateHalloweenDetails";
inline constexpr Route updateChristmasDetails = "connector.dataBaseHandler.updateChristmasDetails";
inline constexpr Route suggestedFriends = "connector.dataBaseHandler.suggestedFriends";

// The one route of the gate server.
inline constexpr Route queryEntry = "gate.gateHandler.queryEntry";

}  // namespace quibbel::routes
