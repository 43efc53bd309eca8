// The shop's routes, which all treat their replies alike.

#include "data/db_dealer.h"
#include "data/profile_manager.h"
#include "net/routes.h"

namespace quibbel {

// Describes one grant route, so that `requestGrant` can serve them all. It is copied into the
// reply's callback, but its views own no text: `name` and `field` must point at constants that
// outlive the request.
struct dbDealer::ShopRoute {
  std::string_view name;
  /// The key of the reply that holds the new list or count, and the setter that takes it.
  std::string_view field;
  // A pointer to a member, called on the profile that is current when the reply arrives.
  void (ProfileManager::*store)(const Json&);
  bool isList = false;
};

// The reply is taken by value because it is changed before it is handed on. For `updateHints`, a
// reply of {"hintCount": 5} stores 5 and goes on with `success` set to true.
void dbDealer::requestGrant(const ShopRoute& route, Json params, ReplyCallback callback) {
  requestChecked(route.name, withKey(std::move(params)), [this, route, callback](Json reply) {
    Json granted = reply[route.field].unwrapped();
    // Whatever can be read as a count becomes a plain number first, so that the test below and the
    // setter see one form.
    if (const auto count = granted.number()) granted = *count;
    // A value of the wrong shape, such as a number where a list is due, is not stored, and the
    // reply goes on without `success`.
    if (route.isList ? granted.isArray() : granted.isNumber()) {
      (profile().*route.store)(granted);
      reply.set(route.field, granted).set("success", true);
    }
    // A purchase changes the balance as well, so the coins are read whichever grant was asked for.
    // For `updateCoins` this is the granted field itself, already in its plain form.
    profile().setCoinsCount(reply["coins"]);
    callIfSet(callback, reply);
  });
}

void dbDealer::updateAvatars(Json params, ReplyCallback callback) {
  requestGrant({routes::updateAvatars, "avatars", &ProfileManager::setavatar, true},
               std::move(params), std::move(callback));
}

void dbDealer::updatePowerUps(Json params, ReplyCallback callback) {
  requestGrant({routes::updatePowerUps, "powerUps", &ProfileManager::setPowerUps},
               std::move(params), std::move(callback));
}

void dbDealer::updateCoins(Json params, ReplyCallback callback) {
  requestGrant({routes::updateCoins, "coins", &ProfileManager::setCoinsCount}, std::move(params),
               std::move(callback));
}

void dbDealer::updateDrawingToolsByToolsId(Json params, ReplyCallback callback) {
  requestGrant(
      {routes::updateDrawingToolsByToolsId, "drawingTools", &ProfileManager::setDrawTools, true},
      std::move(params), std::move(callback));
}

void dbDealer::updateFrame(Json params, ReplyCallback callback) {
  requestGrant({routes::updateFrame, "frames", &ProfileManager::setUnlockedFrames, true},
               std::move(params), std::move(callback));
}

void dbDealer::updateHints(Json params, ReplyCallback callback) {
  requestGrant({routes::updateHints, "hintCount", &ProfileManager::setHintCount}, std::move(params),
               std::move(callback));
}

void dbDealer::updateExtendTime(Json params, ReplyCallback callback) {
  requestGrant({routes::updateExtendTime, "extendTimeCount", &ProfileManager::setExtendTimeCount},
               std::move(params), std::move(callback));
}

void dbDealer::updateSwapWord(Json params, ReplyCallback callback) {
  requestGrant({routes::updateSwapWord, "swapWordCount", &ProfileManager::setSwapWordCount},
               std::move(params), std::move(callback));
}

void dbDealer::shopPurchase(const ShopGrant& serverArr, ReplyCallback callback) {
  // Built anew on each call, since the rows hold this grant's own values. "colour" and "tool"
  // share a key and a method. A "hint" of value 3 at 100 coins is sent to `updateHints` as
  // {"hints": 3, "coinsToMinus": 100}.
  const struct {
    std::string_view type;
    std::string key;
    Json value;
    void (dbDealer::*send)(Json, ReplyCallback);
  } kinds[] = {{"avatar", "avatarId", serverArr.id, &dbDealer::updateAvatars},
               {"powerUp", "powerUps", serverArr.value, &dbDealer::updatePowerUps},
               {"coins", "coins", serverArr.value, &dbDealer::updateCoins},
               {"colour", "toolId", serverArr.id, &dbDealer::updateDrawingToolsByToolsId},
               {"tool", "toolId", serverArr.id, &dbDealer::updateDrawingToolsByToolsId},
               {"frame", "fid", serverArr.id, &dbDealer::updateFrame},
               {"hint", "hints", serverArr.value, &dbDealer::updateHints},
               {"swap", "swapWord", serverArr.value, &dbDealer::updateSwapWord},
               {"timeOut", "extendTime", serverArr.value, &dbDealer::updateExtendTime}};

  // Without a price this stays null, and `with` then leaves `coinsToMinus` out of the body
  // altogether instead of sending 0.
  const Json price = serverArr.coinsToMinus ? Json(*serverArr.coinsToMinus) : Json();
  for (const auto& kind : kinds) {
    if (kind.type != serverArr.type) continue;
    (this->*kind.send)(with({}, {{kind.key, kind.value}, {"coinsToMinus", price}}), callback);
  }
}

}  // namespace quibbel
