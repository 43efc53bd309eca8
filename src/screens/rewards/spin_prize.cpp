/*
 * Turns the server's answer to a spin into a prize that can be shown, and writes what it grants
 * into the profile. `setRewardsToClient` stores the balances before it has them shown, then counts
 * the spin, and sets the spin-again flag last because the analytics event still needs the old
 * value. Reading a prize changes nothing, so the wheel can do it again from the same reply.
 */
#include "screens/rewards/spin_prize.h"

#include <algorithm>
#include <map>

#include "core/config.h"
#include "core/firebase.h"
#include "data/profile_manager.h"
#include "screens/rewards/balances.h"
#include "screens/rewards/daily_claim.h"

namespace quibbel::rewards {
namespace {

constexpr int kToolId = 1;
constexpr int kColourId = 3;
constexpr int kSpinAgainId = 4;

WheelPlace placeOf(int id) {
  const auto place = std::ranges::find(kWheelPlaces, id, &WheelPlace::id);
  // An unknown id is looked up again as 4, which is in the table, so the recursion ends after one
  // step.
  return place == kWheelPlaces.end() ? placeOf(kSpinAgainId) : *place;
}

std::string toolName(const std::string& id, const std::string& otherwise) {
  const std::map<std::string, std::string> names = {
      {"D5", "marker"}, {"D6", "spray"}, {"D7", "paintroller"}, {"D9", "paint"}};
  return names.contains(id) ? names.at(id) : otherwise;
}

void countSpin(ProfileManager& profile) {
  const int left = profile.getFreeSpinLeftCount().value_or(kSpinsPerDay);
  // The last spin also marks the day as claimed: from 1 left the count goes to 0 and the flag is
  // set, while from 3 it only drops to 2.
  if (left <= 1) profile.setClaimedDailySpin(true);
  profile.setFreeSpinLeftCount(std::max(left - 1, 0));
}

}  // namespace

SpinPrize SpinPrize::of(const Json& reply) {
  const Json& won = reply["rewards1"];
  SpinPrize prize{.name = won["name"].asString("spinAgain"),
                  .place = placeOf(won["id"].asInt(kSpinAgainId)),
                  .value = won["value"].number() == 0 ? "" : won["value"].asString(),
                  .itemId = reply["itemId"].asString()};
  if (prize.place.id == kToolId) prize.name = toolName(prize.itemId, prize.name);
  if (prize.place.id == kColourId && !prize.itemId.empty()) prize.name = "colour" + prize.itemId;
  if (prize.name == "avatar") prize.value = "Avatar";
  if (prize.isSpinAgain()) prize.value = "spinAgain";
  return prize;
}

void setRewardsToClient(Config& config, const Json& reply) {
  ProfileManager& profile = *config.class_.PROFILE_MANAGER;
  profile.setPowerUps(reply["powerUps"]);
  profile.setCoinsCount(reply["coins"]);
  profile.setRewards(reply["rewards"]);
  profile.setDrawTools(reply["drawingTools"]);
  profile.setavatar(reply["avatarDetails"]);
  if (isRaised(reply["noAds"])) {
    profile.setNoAdsInLife();
    profile.setNOAds(true);
  }
  showStoredBalances(config);
  // A reply that raises `spinAgain` leaves the daily count as it was.
  if (!isRaised(reply["spinAgain"])) countSpin(profile);

  const SpinPrize prize = SpinPrize::of(reply);
  config.class_.FIREBASE_ANALYTICS->buttonPress(
      "dailySpinbtnPressed",
      Json::object({{"spinAgain", profile.getSpinAgain()}, {"reward_name", prize.name}}));
  // Stored now, so that leaving while the wheel turns neither loses a free spin nor keeps one.
  profile.setSpinAgain(prize.isSpinAgain());
}

}  // namespace quibbel::rewards
