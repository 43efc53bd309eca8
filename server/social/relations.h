// How two accounts stand to each other, and the changes that concern both.
#pragma once

#include <string>
#include <vector>

#include "server/core/account.h"

namespace quibbel::server {

bool isListed(const std::vector<std::string>& uids, const std::string& uid);
/// Whether the id was not there yet.
bool addToList(std::vector<std::string>& uids, const std::string& uid);

bool areFriends(const Account& a, const Account& b);
/// Whether either has blocked the other.
bool blockStandsBetween(const Account& a, const Account& b);

/// Both of these also settle the requests between the two.
void befriend(Account& a, Account& b);
void separate(Account& a, Account& b);

}  // namespace quibbel::server
