/*
 * Derives ad and offer decisions from the play counts and remote rules, and checks the kind of
 * remote numbers and priority lists before they enter the record.
 */
#include "data/profile_manager.h"

#include <cmath>

namespace quibbel {

bool ProfileManager::canShowAds() const {
  return getTurnBasedDrawingCount() > getAdsStartTurnBased() ||
         getGamesCount() > getAdsStartRealTime();
}

bool ProfileManager::getNOAds() const {
  if (getIsPremium()) return true;
  const Json life = getLife();
  return life && (flag("noAds") || isRaised(life["noAds"]));
}

// No rule at all means due, while a rule that is switched off, lacks a number or has a freq of 0
// is never due. With aftGames 2 and freq 3 it is due at counts 2, 5 and 8.
bool ProfileManager::isDue(const Json& rule, double count) {
  if (rule.isNull()) return true;
  const auto frequency = rule["freq"].number();
  const auto first = rule["aftGames"].number();
  if (!rule["switch"] || !frequency || !first || *frequency == 0) return false;
  return count >= *first && std::fmod(count - *first, *frequency) == 0;
}

bool ProfileManager::getTBRateUsPopUp() const {
  return !rateTBRule_.isNull() && isDue(rateTBRule_, getTurnBasedDrawingCount());
}

void ProfileManager::setAdsToBeShownCount(const Json& count) {
  adsToBeShownCount_ = count;
  save();
}

void ProfileManager::putNumber(std::string_view key, const Json& number) {
  if (const auto value = number.number()) put(key, *value);
}

// An object is read from "1" upwards until the first gap: keys 1, 2 and 4 give two entries, and an
// object without "1" stores an empty list.
void ProfileManager::putPriority(std::string_view key, const Json& order) {
  if (order.isArray()) put(key, order);
  if (!order.isObject()) return;
  Json list = Json::array();
  for (int place = 1; order.has(std::to_string(place)); ++place) {
    list.push(order[std::to_string(place)]);
  }
  put(key, std::move(list));
}

}  // namespace quibbel
