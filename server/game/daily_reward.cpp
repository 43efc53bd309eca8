/*
 * Pays a fixed number of power-ups when a claim comes no sooner than a day after the last paid
 * one, then announces the paid account through a signal.
 */
#include "server/game/daily_reward.h"

namespace quibbel::server {
namespace {

constexpr int kDay = 24 * 60 * 60;

}  // namespace

DailyReward::DailyReward(Context& context) : Actor(context) {
  route("connector.dataBaseHandler.claimDailyReward", Access::keyed, &DailyReward::claim);
}

Json DailyReward::claim(const Request& request) {
  Account& account = context_.accounts.edit(request.uid);
  const std::int64_t now = context_.now();
  if (now < account.dailyRewardAt) throw Refusal("already claimed");
  account.powerUps += kDailyPowerUps;
  // The day runs from the claim itself, so claiming three hours late moves the next claim three
  // hours later too.
  account.dailyRewardAt = now + kDay;
  claimed.emit(account);
  return Json::object({{"life", lifeText(account, now)}});
}

}  // namespace quibbel::server
