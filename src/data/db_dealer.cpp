/*
 * Builds the body of each server request, sends it, and settles what the reply changes in the
 * profile before the caller hears of it. Bodies are put together by `with` and `withKey`, and
 * every route leaves through `request`, either directly or by way of `requestChecked` or
 * `requestForgetting`, which differ in what a rejected key sets off. The start fetch is the
 * longest path: it repeats itself until a profile arrives, stores it, and only then goes on to the
 * friend lists. Forgetting an account clears the same profile fields that `uid` and `withKey` read
 * for the next request.
 */
#include "data/db_dealer.h"

#include <fmt/format.h>

#include "core/firebase.h"
#include "data/account_record.h"
#include "data/data_host.h"
#include "data/profile_manager.h"
#include "data/start_fetch.h"
#include "data/turn_archives.h"
#include "engine/engine.h"
#include "net/networker.h"
#include "net/routes.h"

namespace quibbel {
namespace {

// In milliseconds, as is the notice time below: a failed start fetch is repeated after one second.
constexpr double kFetchRetryDelay = 1000;
constexpr double kNoticeTime = 2000;

}  // namespace

dbDealer::dbDealer(Config& config, std::shared_ptr<DataHost> host)
    : Component(config), host_(std::move(host)) {}

// A null member is skipped rather than sent as null, so it also leaves alone a value that the body
// already holds under that key. With a null `uid` and a `lang` of "en", an empty body becomes
// {"lang": "en"}. If nothing was set, the last line still turns an empty body into an object.
Json dbDealer::with(Json body, Members members) {
  for (const auto& [key, value] : members) {
    if (!value.isNull()) body.set(key, value);
  }
  return body.isObject() ? body : Json::object();
}

// The key is set last, so the account's own key replaces any `sK` that the caller's body or
// members brought along.
Json dbDealer::withKey(Json body, Members members) const {
  return with(with(std::move(body), members), {{"sK", textOrNull(profile().getsecretKey())}});
}

Json dbDealer::uid() const { return textOrNull(profile().getUserID()); }

std::string dbDealer::platform() const {
  return config_.isAmazon() ? "amazon" : config_.getPlatform();
}

// The order of the tests matters: an iOS simulator answers "none", not "apple", because the
// simulator is asked about first. Whatever is neither simulator, Amazon nor iOS counts as
// "google".
std::string dbDealer::appStore() const {
  if (config_.isSimulator()) return "none";
  if (config_.isAmazon()) return "amazon";
  return config_.isIOS() ? "apple" : "google";
}

void dbDealer::request(std::string_view route, Json body, ReplyCallback callback) {
  networker().request(route, std::move(body),
                      bound([callback](const Json& reply) { callIfSet(callback, reply); }));
}

// On `sKMissMatch` the caller's callback is dropped, since the restart takes away the screen that
// was waiting for it.
void dbDealer::requestChecked(std::string_view route, Json body, ReplyCallback callback) {
  request(route, std::move(body), [this, callback](const Json& reply) {
    if (reply["sKMissMatch"]) return forgetAccountAndRestart();
    callIfSet(callback, reply);
  });
}

// The account is forgotten here, but the screen that asked is left as it is.
void dbDealer::requestForgetting(std::string_view route, Json body, ReplyCallback callback) {
  request(route, std::move(body), [this, callback](const Json& reply) {
    if (reply["sKMissMatch"]) return forgetAccount();
    callIfSet(callback, reply);
  });
}

void dbDealer::disconnect() {
  host_->closePublicChat();
  networker().setEmptyCallbacks();
  networker().justDisconnect();
}

// A loading scene that is already showing is left running, unlike in `forgetAccountAndRestart`,
// which enters it afresh in any case.
void dbDealer::goToLoadingScreen() {
  disconnect();
  if (!host_->isInLoadingScene()) host_->restartAtLoadingScene();
}

void dbDealer::forgetAccount() {
  // An account from a record that no server had claimed may be another server's: the record is
  // left to it, and the new account is made in a record of this server's own. In a record of its
  // own the account may still be the player's only one, made by another server at this address:
  // the whole record is kept aside first.
  if (AccountRecord* record = accountRecordOf(config_.engine)) {
    // The call both acts on the record and picks the branch: true means that the record was left
    // behind, so the profile must let go of it too.
    if (record->leaveUnclaimed()) {
      profile().forgetRecord();
    } else {
      record->keepBeforeForgetting();
    }
  }
  // These come after the record is dealt with. Emptied earlier, the name, id and key could be
  // missing from the copy that is kept aside.
  profile().setUserName({});
  profile().setUserID({});
  profile().setsecretKey({});
}

// The loading scene is restarted too: it would wait for ever on the connection that ends here.
void dbDealer::forgetAccountAndRestart() {
  forgetAccount();
  disconnect();
  host_->restartAtLoadingScene();
}

// The user id is captured when the request is sent, so the reply is stored against the account
// that asked for it, even if the profile's id changes in the meantime.
void dbDealer::fetchDetails(ReplyCallback callback, FetchOptions options) {
  request(routes::fetchDetailsNeedAtStart,
          withKey({}, {{"uid", uid()},
                       {"AppName", globals().AppName},
                       {"appStore", appStore()},
                       {"lang", globals().newLang}}),
          [this, ownUid = profile().getUserID(), callback, options](const Json& reply) {
            onStartDetails(reply, ownUid, callback, options);
          });
}

// Sorts the reply in a fixed order: code 500 sends the request again at once, a rejected key
// starts the account over, and an error or a reply without a profile object waits a second before
// the next try. The number of tries has no limit, and each carries the same callback and options,
// so the caller hears nothing until a try succeeds.
void dbDealer::onStartDetails(const Json& reply, const std::string& ownUid,
                              const ReplyCallback& callback, FetchOptions options) {
  if (reply["code"].asInt() == 500) return fetchDetails(callback, options);
  profile().seedTurnBasedDrawingCount();
  if (reply["sKMissMatch"]) return forgetAccountAndRestart();
  if (reply["error"] || !reply["profile"].isObject()) {
    after(kFetchRetryDelay, [this, callback, options] { fetchDetails(callback, options); });
    return;
  }

  // The record is claimed only once the server has answered with a profile. This is what
  // `forgetAccount` later goes by when it decides whether to leave the record or keep a copy.
  if (AccountRecord* record = accountRecordOf(config_.engine)) record->claim();
  // Storing comes first because the turn list is rebuilt from the stored games and the trophy
  // count below is read from the profile. The callback is passed on to the friend fetch instead of
  // being called here.
  data::storeStartDetails(config_, *host_, reply, ownUid);
  if (options.reCreateScrollView) host_->rebuildTurnList();
  data::fetchFriendLists(config_, reply, options.notify, callback);
  analytics().log("trophy", profile().getTrophyCount());
}

// With `deleteStale` set, `links` must name every archive worth keeping, not just the new ones,
// because the others are deleted.
void dbDealer::downloadAndUnzip(const std::vector<std::string>& links, bool deleteStale) {
  downloadTurnArchives(config_, links);
  if (deleteStale) deleteTurnArchivesExcept(config_, links);
}

// Sends neither id nor key, as the account does not exist yet. The members sit one level down,
// under "data".
void dbDealer::createNewGuestUser(ReplyCallback callback) {
  const Json data = Json::object({{"platform", platform()}, {"AppName", globals().AppName}});
  requestChecked(routes::createNewGuestUser, Json::object({{"data", data}}), std::move(callback));
}

// An empty reply is swallowed here, so the callback cannot count on being run.
void dbDealer::updateQbl1User(const std::string& userName, ReplyCallback callback) {
  request(routes::updateQbl1User,
          Json::object(
              {{"userName", userName}, {"AppName", globals().AppName}, {"platform", platform()}}),
          [callback](const Json& reply) {
            if (reply) callIfSet(callback, reply);
          });
}

// Inside this method and the next, `request` is the argument and hides the method of that name.
void dbDealer::signUpUsingUsername(const SignUpRequest& request, ReplyCallback callback) {
  requestForgetting(routes::sinUpChineseQbl1,
                    withKey({}, {{"username", request.username},
                                 {"password", request.password},
                                 {"email", request.email},
                                 {"notToken", textOrNull(profile().getNotificationToken())},
                                 {"platform", platform()},
                                 {"newAppName", globals().newAppName}}),
                    std::move(callback));
}

void dbDealer::loginUsingUsername(const LoginRequest& request, ReplyCallback callback) {
  requestForgetting(routes::passwordVerification,
                    withKey({}, {{"uid", uid()},
                                 {"notToken", textOrNull(profile().getNotificationToken())},
                                 {"platform", platform()},
                                 {"userName", request.userName},
                                 {"password", request.password},
                                 {"transfereChin", true},
                                 {"newAppName", globals().newAppName}}),
                    std::move(callback));
}

void dbDealer::forGotPass(const std::string& email, ReplyCallback callback) {
  requestForgetting(routes::sendRecoveryEmail,
                    withKey({}, {{"email", email}, {"newAppName", globals().newAppName}}),
                    std::move(callback));
}

void dbDealer::updateCurrentProgress(const ProgressTransfer& transfer, ReplyCallback callback) {
  requestChecked(routes::updateCurrentProgress,
                 withKey({}, {{"uid", transfer.uid}, {"guid", transfer.guid}}),
                 std::move(callback));
}

void dbDealer::updateGuestToken(const std::string& token) {
  if (profile().isLoggedinUser()) return;
  request(
      routes::updateGuestToken,
      Json::object({{"token", token}, {"AppName", globals().AppName}, {"platform", platform()}}),
      {});
}

// The token stays in the configuration until a reply comes, so one whose request got no answer is
// sent again by the next call. Any reply clears it, whatever it says.
void dbDealer::updateNotificationToken() {
  const std::string token = config_.tokenToAdd;
  if (token.empty()) return;
  request(
      routes::updateNotificationToken,
      Json::object({{"token", token}, {"AppName", globals().AppName}, {"platform", platform()}}),
      [this, token](const Json&) {
        // A newer token may have come while this one was on its way.
        if (config_.tokenToAdd == token) config_.tokenToAdd.clear();
      });
}

void dbDealer::updateShouldWarn() {
  requestChecked(routes::updateShouldWarn, withKey({}, {{"shouldWarn", 0}}), {});
}

void dbDealer::updateLang(const std::string& lang, ReplyCallback callback) {
  request(routes::updateLang, withKey({}, {{"lang", lang}}), std::move(callback));
}

void dbDealer::userReport(const PlayerReport& report, ReplyCallback callback) {
  // A missing message is written as a single space. A report about a drawing alone, with the
  // message "hi", reads "reporting about draw  true  reporting about chat  false  HisMsg:hi".
  const std::string text =
      fmt::format("reporting about draw  {}  reporting about chat  {}  HisMsg:{}",
                  report.report_drawing, report.report_msg, report.message.value_or(" "));
  const Json data = Json::object({{"reporter_id", report.reporter_id},
                                  {"reported_id", report.reported_id},
                                  {"custom_text", text}});
  requestChecked(routes::userReport, withKey({}, {{"data", data}}), std::move(callback));
}

void dbDealer::updateStats(ReplyCallback callback) {
  requestChecked(routes::fetchStatsForQBL1, withKey({}, {{"uid", uid()}}),
                 [this, callback](const Json& reply) {
                   // The whole reply becomes the stored stats, so an error or an empty reply must
                   // be kept out, or it would replace the earlier ones. The callback gets the
                   // reply either way.
                   if (!isErrorReply(reply) && !reply.empty()) profile().setstats(reply);
                   callIfSet(callback, reply);
                 });
}

void dbDealer::changeCurrentavatar(const std::string& Aid, ReplyCallback callback) {
  requestChecked(routes::changeCurrentavatar, withKey({}, {{"Aid", Aid}}),
                 [this, Aid, callback](const Json& reply) {
                   if (!reply["avatarUpdated"]) return;
                   profile().setcurrentavatar(Aid);
                   analytics().log("avatar_current", Aid);
                   callIfSet(callback, reply);
                 });
}

// Shares its route with `changeSkin`; the member "frame" or "skin" tells the server which one to
// change. A refusal reaches the callback unaltered, and the profile then keeps its old frame.
void dbDealer::changeFrame(const std::string& frame, ReplyCallback callback) {
  if (frame.empty()) return;
  request(routes::updateSkinAndFrame, withKey({}, {{"uid", uid()}, {"frame", frame}}),
          [this, frame, callback](const Json& reply) {
            if (reply["suc"]) profile().setCurrentFrame(frame);
            callIfSet(callback, reply);
          });
}

void dbDealer::changeSkin(const std::string& skin, ReplyCallback callback) {
  if (skin.empty()) return;
  request(
      routes::updateSkinAndFrame, withKey({}, {{"uid", uid()}, {"skin", skin}}),
      [this, skin, callback](const Json& reply) {
        if (!reply["suc"]) {
          // A refusal need not look like an error: {"suc": false} goes on as {"suc": false,
          // "error": true}, so that the caller has one thing to test.
          return callIfSet(callback, isErrorReply(reply) ? reply : with(reply, {{"error", true}}));
        }
        // The profile changes at once; only the answer waits for the notice to end.
        profile().setCurrentSkin(skin);
        profile().setHalloAppliedOnce(true);
        answerAfterNotice("Applying Theme...", true, callback);
      });
}

// Nothing is stored here, and the server's reply is replaced by the fixed answer. The key is
// spelled `appName`, while `fetchDetails` sends `AppName`; JSON names are case-sensitive, so the
// two are not interchangeable.
void dbDealer::getFreeVip(ReplyCallback callback) {
  request(routes::getFreeVip,
          withKey({}, {{"uid", uid()}, {"appName", globals().AppName}, {"appStore", appStore()}}),
          [this, callback](const Json& reply) {
            if (isErrorReply(reply)) return callIfSet(callback, reply);
            answerAfterNotice("Activating VIP...", "gotoLoding", callback);
          });
}

void dbDealer::answerAfterNotice(std::string_view text, const Json& answer,
                                 const ReplyCallback& callback) {
  // The notice opens while the capture is being set up, that is, at once and not when the timer
  // fires. `text` is used only in that call, so the view need not outlive it, while `answer` and
  // `callback` are copied for later. The veil is taken away before the callback runs, which may
  // open something of its own.
  after(kNoticeTime, [hide = host_->showNotice(text), answer, callback] {
    callIfSet(hide);
    callIfSet(callback, answer);
  });
}

void dbDealer::claimDailyReward(Json params, ReplyCallback callback) {
  requestChecked(routes::claimDailyReward, withKey(std::move(params)), std::move(callback));
}

void dbDealer::doubleCoinsAndHearts(Json params, ReplyCallback callback) {
  request(routes::doubleCoinsAndHearts, withKey(std::move(params)), std::move(callback));
}

// The profile's id is set over the caller's parameters, so a `uid` among them is replaced whenever
// the profile has one. `claimDailyReward` adds the key alone.
void dbDealer::rewardHeartsOrCoins(Json params, ReplyCallback callback) {
  requestChecked(routes::rewardHeartsOrCoins, withKey(std::move(params), {{"uid", uid()}}),
                 std::move(callback));
}

void dbDealer::getDailySpinRewards(ReplyCallback callback) {
  requestChecked(routes::getDailySpinRewards, withKey({}, {{"uid", uid()}}), std::move(callback));
}

void dbDealer::endGameWatchAndClaimRewards(Json params, ReplyCallback callback) {
  requestChecked(routes::endGameWatchAndClaimRewards, withKey(std::move(params), {{"uid", uid()}}),
                 std::move(callback));
}

void dbDealer::updateHalloweenDetails(EventProgress progress, ReplyCallback callback) {
  request(routes::updateHalloweenDetails,
          withKey({}, {{"hallowLevel", progress.level},
                       {"hallowNoOfGames", progress.noOfGames},
                       {"uid", uid()},
                       {"AppName", globals().AppName}}),
          std::move(callback));
}

void dbDealer::updateChristmasDetails(EventProgress progress, ReplyCallback callback) {
  request(routes::updateChristmasDetails,
          withKey({}, {{"christLevel", progress.level},
                       {"christNoOfGames", progress.noOfGames},
                       {"uid", uid()},
                       {"AppName", globals().AppName}}),
          std::move(callback));
}

void dbDealer::searchFriends(const std::string& searchText, ReplyCallback callback) {
  requestChecked(
      routes::searchFriends,
      withKey({}, {{"searchText", searchText}, {"uid", uid()}, {"appName", globals().AppName}}),
      std::move(callback));
}

void dbDealer::suggestedFriends(ReplyCallback callback) {
  requestChecked(routes::suggestedFriends, withKey({}, {{"appName", globals().AppName}}),
                 std::move(callback));
}

// `withKey` is not used for messages, so the caller must put in whatever id or key the route
// needs. A rejected key in the reply is still acted on.
void dbDealer::msgDifferentiator(Json message, ReplyCallback callback) {
  requestChecked(routes::msgDifferentiator, std::move(message), std::move(callback));
}

void dbDealer::pushGlobalMessage(Json message, ReplyCallback callback) {
  requestChecked(routes::pushGlobalMessage, std::move(message), std::move(callback));
}

// An empty reply ends here without a call back.
void dbDealer::partyMessage(Json message, ReplyCallback callback) {
  requestChecked(routes::partyMessage, std::move(message), [callback](const Json& reply) {
    if (reply) callIfSet(callback, reply);
  });
}

void dbDealer::acceptAndJoinParty(Json params, ReplyCallback callback) {
  request(routes::acceptAndJoinParty, std::move(params), std::move(callback));
}

}  // namespace quibbel
