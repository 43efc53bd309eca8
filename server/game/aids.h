// What players can buy during a turn: letters, time and other words. Each purchase is counted in
// the statistics, and refuses the request when the player cannot pay.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/core/account.h"
#include "server/game/words.h"

namespace quibbel::server {

/// How an aid is paid: with power-ups, with a free use that the player owns, or not at all, having
/// been earned with an ad.
enum class Payment { powerUps, freeUse, none };

void payForHint(Account& account, Payment payment);
void payForExtension(Account& account, Payment payment);
void payForWord(Account& account, Payment payment, int price);

struct Letter {
  /// Counted in characters, from 0.
  int position = 0;
  std::string character;
};

/// A letter of the word at none of the `known` positions. `shownAs` is the word as the player sees
/// it, and is believed only if it is one of the word's translations.
std::optional<Letter> pickLetter(const Word& word, const std::string& shownAs,
                                 const std::vector<Letter>& known, Random& random);

/// The reply that grants a hint.
Json hintReply(const Letter& letter, const Account& account);
/// What the player has left to pay with, which is also the reply that grants a word.
Json totalsReply(const Account& account);

}  // namespace quibbel::server
