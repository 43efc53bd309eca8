/*
 * Reads and changes the id lists of two accounts. `befriend` and `separate` write to both sides,
 * which is what lets `areFriends` look at one side only.
 */
#include "server/social/relations.h"

#include <algorithm>

namespace quibbel::server {
namespace {

// Each may have asked the other, so both lists are cleared; an absent id is no error.
void dropRequests(Account& a, Account& b) {
  std::erase(a.pending, b.uid);
  std::erase(b.pending, a.uid);
}

}  // namespace

bool isListed(const std::vector<std::string>& uids, const std::string& uid) {
  return std::ranges::find(uids, uid) != uids.end();
}

bool addToList(std::vector<std::string>& uids, const std::string& uid) {
  if (isListed(uids, uid)) return false;
  uids.push_back(uid);
  return true;
}

bool areFriends(const Account& a, const Account& b) { return isListed(a.friends, b.uid); }

bool blockStandsBetween(const Account& a, const Account& b) {
  return isListed(a.blocked, b.uid) || isListed(b.blocked, a.uid);
}

void befriend(Account& a, Account& b) {
  dropRequests(a, b);
  addToList(a.friends, b.uid);
  addToList(b.friends, a.uid);
}

// Blocks are left as they are.
void separate(Account& a, Account& b) {
  dropRequests(a, b);
  std::erase(a.friends, b.uid);
  std::erase(b.friends, a.uid);
}

}  // namespace quibbel::server
