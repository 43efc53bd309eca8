/*
 * Keeps one JSON record in memory and mirrors it into the preferences. A change first makes sure
 * that the stored record has been loaded, then alters `record_` and either notes the field in
 * `held_` or names one key inside a map. `saveChanges` writes just those parts and empties the
 * list. Until the record has been written whole once, `savedWhole_` is false and that path falls
 * back on `save`.
 */
#include "data/profile_store.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "data/account_record.h"
#include "engine/engine.h"
#include "engine/io/documents.h"
#include "engine/io/preferences.h"

namespace quibbel {
namespace {

constexpr std::string_view kRecordKey = kProfileRecordKey;

// A fresh or forgotten record starts from these values, and the stored fields are laid over them.
// The text must stay valid JSON, because `forgetRecord` takes the parsed value outright.
constexpr std::string_view kDefaultRecord = R"({
  "notificationToken": "..", "IsloggedInUser": false, "newUser": false, "newGuestUser": false,
  "updatedUserOrNot": true, "userUpdating": false, "isWarned": 0, "IsPremium": false,
  "noAds": false, "removeAdds": false, "newToVersion4123": false, "audio": true,
  "countDownAudioVolume": 1,

  "profile_details": {}, "stats": {}, "rewards": {}, "friends": {}, "turnGames": [],
  "resignedGames": [],

  "msgTable": {}, "chatCount": {}, "chatCountForMenu": 0, "friendCount": 0, "privateChatCount": 0,
  "recentFriendList": [], "dateFormat": "01/01/70",

  "picCount": 0, "localCount": 0, "noOfTimesPermissionShown": 0, "today": 0,
  "sessionCountToday": 0, "rewardAdsShownCount": 0, "noOfGameDays": 1, "neverShowRateUs": false,
  "criticalUpdate": false, "extraHeartsShown": false, "lumbroShownFirst": false,
  "downloadedLumbro": false, "halloweenDetails": {"hallowLevel": 1, "hallowNoOfGames": 0},
  "christmasDetails": {"christLevel": 1, "christNoOfGames": 0}, "gameHearts": 30,
  "dailyRewardHearts": 30, "dailyPowerUps": 5,

  "canShowAddsBeforeReward": true, "canShowAddsBeforeReward22": true,
  "canShowAddsAfterReward": true, "canShowInterscoreAds": true, "noEndGameAds": false,
  "showBanner": true, "firstAdsAfterNoGames": 1, "secondAdsAfterNoGames": 1,
  "interscoreAdsAfterNoGames": 1, "frequentlyFirstAdsShown": 1, "frequentlySecondAdsShown": 1,
  "frequentlyTurnAdsShown": 1, "canShowTurnbasedAds": true, "tbEndGameFreq": 1,
  "showBannerTime": 30000, "hideBannerTime": 15000, "delayForInterstitialAds": 120000,
  "delayIfInterAdsFailed": 60000,

  "acheivement": {}, "Istesting": false, "AdPlayTimerOver": false, "AdPlayTime": 0,
  "hearts_value": 0, "hint_cost": 0, "extend_time_cost": 0, "resetDone": false,
  "adds_Visibility": false, "ad_time": 0, "addsShownGameCount": 0, "updateVersion": 0,
  "timerForRemoteConfig": 0, "useAdmob": false, "loginPopupForFirstTime": false,
  "shareGameToday": false, "treasurePurchaseDay": 0, "whichAddsShown": 0, "adsToBeShownCount": 0,
  "partyMsgTable": {}, "coinsToSkipTab": {}
})";

// Null means removal here, so a field set to null is absent from the record afterwards.
void setOrErase(Json& map, std::string_view key, Json value) {
  if (value.isNull()) {
    map.erase(key);
  } else {
    map.set(key, std::move(value));
  }
}

}  // namespace

ProfileStore::ProfileStore(Config& config) : Component(config) { forgetRecord(); }

// Touches memory only. Fields that were held but not yet saved are dropped with the rest.
void ProfileStore::forgetRecord() {
  record_ = Json::parse(kDefaultRecord).value();
  // Only an account without a stored `gameStartedOn` keeps this date; `initialize` overwrites it
  // with the stored one.
  record_.set("gameStartedOn", localDate());
  loaded_ = false;
  savedWhole_ = false;
  held_.clear();
}

// Merges at the top level only: a stored map replaces the default map whole. A stored
// `halloweenDetails` of {"hallowLevel": 3} therefore ends up without `hallowNoOfGames`.
void ProfileStore::initialize() {
  for (auto& [key, value] : preference(kRecordKey).members()) {
    if (!value.isNull()) record_.set(key, std::move(value));
  }
  // Must come before `save`, which calls `loadBeforeChange` and would otherwise start `initialize`
  // again without end.
  loaded_ = true;
  save();
  config_.engine.documents().makeFolder(kDrawingFolder);
}

// A change that comes before the loading scene, such as a push token, must not put the default
// record in the place of the stored account.
void ProfileStore::loadBeforeChange() {
  if (!loaded_) initialize();
}

void ProfileStore::save() {
  loadBeforeChange();
  putPreference(kRecordKey, record_);
  held_.clear();
  savedWhole_ = true;
}

// Comparing the whole record on every change would cost as much as the record, and a change to
// one conversation among thousands must cost only that conversation.
void ProfileStore::saveChanges(std::string_view map, std::string_view key) {
  loadBeforeChange();
  Preferences& preferences = config_.engine.preferences();
  // The whole record already contains the held fields and the member in `map`, so nothing more
  // needs writing after this.
  if (!savedWhole_ || !preferences.get(kRecordKey).isObject()) return save();
  for (const std::string& field : std::exchange(held_, {})) {
    preferences.saveInside(kRecordKey, {field}, record_[field]);
  }
  if (!map.empty()) preferences.saveInside(kRecordKey, {map, key}, record_[map][key]);
}

// The new value reaches the preferences with the next save of any kind.
void ProfileStore::hold(std::string_view key, Json value) {
  loadBeforeChange();
  setOrErase(record_, key, std::move(value));
  if (std::ranges::find(held_, key) == held_.end()) held_.emplace_back(key);
}

void ProfileStore::put(std::string_view key, Json value) {
  hold(key, std::move(value));
  saveChanges();
}

// The callback must answer true whenever it altered the value: on false the field is neither noted
// nor written.
bool ProfileStore::change(std::string_view key, const std::function<bool(Json&)>& change) {
  loadBeforeChange();
  if (!change(record_.edit(key))) return false;
  if (std::ranges::find(held_, key) == held_.end()) held_.emplace_back(key);
  saveChanges();
  return true;
}

void ProfileStore::putInside(std::string_view map, std::string_view key, Json value) {
  loadBeforeChange();
  setOrErase(record_.edit(map), key, std::move(value));
  // A held map is written whole by `saveChanges`, new key included, so the key needs no write of
  // its own. The check below reads the stored record, because `record_` already carries the
  // change.
  const bool mapHeld = std::ranges::find(held_, map) != held_.end();
  // A map that was not one before is saved whole.
  if (mapHeld || !config_.engine.preferences().get(kRecordKey)[map].isObject()) {
    if (!mapHeld) held_.emplace_back(map);
    return saveChanges();
  }
  saveChanges(map, key);
}

void ProfileStore::add(std::string_view key, int amount) {
  // The sum is worked out before `put` runs, so the load must come first. With a default of 30
  // `gameHearts` and 12 stored, adding 5 must give 17, not 35.
  loadBeforeChange();
  put(key, field(key).asDouble() + amount);
}

Json ProfileStore::preference(std::string_view key) const {
  return config_.engine.preferences().get(key);
}

void ProfileStore::putPreference(std::string_view key, const Json& value) {
  config_.engine.preferences().save(key, value);
}

// `std::tm` counts years from 1900 and months, days of the year and weekdays from 0. Monday, 1
// January 2024 has 124, 0, 0 and 1 there, and becomes year 2024, month 1, yday 1 and wday 2. A
// negative `tm_isdst`, meaning unknown, becomes false.
Json ProfileStore::localDate() const {
  const auto now = static_cast<std::time_t>(runtime_.epochSeconds());
  std::tm date{};
  localtime_r(&now, &date);
  return Json::object({{"year", date.tm_year + 1900},
                       {"month", date.tm_mon + 1},
                       {"day", date.tm_mday},
                       {"yday", date.tm_yday + 1},
                       {"wday", date.tm_wday + 1},
                       {"hour", date.tm_hour},
                       {"min", date.tm_min},
                       {"sec", date.tm_sec},
                       {"isdst", date.tm_isdst > 0}});
}

}  // namespace quibbel
