/*
 * Sends party messages to a friend through the database handler, and remembers for a limited time
 * whom the player last asked for a direct join.
 */
#include "screens/social/party/invitation.h"

#include "data/db_dealer.h"
#include "engine/engine.h"
#include "net/push_codes.h"
#include "screens/social/friends/friendship.h"

namespace quibbel::party {
namespace {

constexpr double kRequestLifetime = 30'000;

}  // namespace

void sendInvitation(Config& config, std::string_view msg, const std::string& friendUid,
                    const Json& rid) {
  Json message = userMessage(config, push::PARTY_INVITE, std::string(msg), friendUid);
  if (rid) message.set("rid", rid);
  config.class_.DATABASE_HANDLER->msgDifferentiator(std::move(message));
}

void DirectJoinRequest::make(const std::string& poster) {
  poster_ = poster;
  // A new request replaces the former poster and deadline. Made at 10'000, it lapses at 40'000.
  deadline_ = config_.engine.runtime().now() + kRequestLifetime;
}

bool DirectJoinRequest::take(const std::string& sender) {
  if (sender != poster_ || config_.engine.runtime().now() >= deadline_) return false;
  // A deadline of zero means that no request is open. A refused sender leaves the request standing
  // for the right one.
  deadline_ = 0;
  return true;
}

}  // namespace quibbel::party
