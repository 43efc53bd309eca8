/*
 * Charges for hints, extra time and other words, picks the letter that a hint reveals, and builds
 * the replies. The replies read the balances as they stand, so payment has to come first for them
 * to show what is left.
 */
#include "server/game/aids.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "server/core/refusal.h"

namespace quibbel::server {
namespace {

constexpr int kHintPrice = 1;
constexpr int kExtensionPrice = 1;

// Checks before it subtracts, because a Refusal does not undo changes in memory: a balance of 3
// and a price of 5 leave 3.
void take(int& balance, int amount) {
  if (balance < amount) throw Refusal::cannotAfford();
  balance -= amount;
}

// A free use costs one whatever the price is, and Payment::none takes nothing.
void pay(Account& account, Payment payment, int price, int& freeUses) {
  if (payment == Payment::powerUps) take(account.powerUps, price);
  if (payment == Payment::freeUse) take(freeUses, 1);
}

}  // namespace

void payForHint(Account& account, Payment payment) {
  pay(account, payment, kHintPrice, account.freeHints);
  // Counted after paying, so a refused purchase leaves the statistics alone.
  ++account.statistics.hints;
}

void payForExtension(Account& account, Payment payment) {
  pay(account, payment, kExtensionPrice, account.freeExtensions);
  ++account.statistics.extensions;
}

void payForWord(Account& account, Payment payment, int price) {
  pay(account, payment, price, account.freeSwaps);
  ++account.statistics.swaps;
}

std::optional<Letter> pickLetter(const Word& word, const std::string& shownAs,
                                 const std::vector<Letter>& known, Random& random) {
  const bool translated = std::ranges::count(word.translations, shownAs) > 0;
  std::vector<Letter> hidden;
  int position = 0;
  for (const std::string_view character : characters(translated ? shownAs : word.english)) {
    // Spaces are never offered but still take a position: in "ice cream" with 0 known, the choice
    // is among 1, 2 and 4 to 8.
    if (character != " " && std::ranges::count(known, position, &Letter::position) == 0) {
      hidden.push_back({position, std::string(character)});
    }
    ++position;
  }
  if (hidden.empty()) return std::nullopt;
  return random.pick(hidden);
}

Json hintReply(const Letter& letter, const Account& account) {
  // Positions count from 0 here and from 1 in the reply, so position 4 is sent as 5.
  return Json::object({{"i", letter.position + 1},
                       {"ch", letter.character},
                       {"totalCoins", account.coins},
                       {"totalPowerups", account.powerUps}});
}

Json totalsReply(const Account& account) {
  return Json::object({{"rewards", rewardsRecord(account)},
                       {"totalCoins", account.coins},
                       {"totalPowerUps", account.powerUps}});
}

}  // namespace quibbel::server
