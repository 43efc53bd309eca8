#include "screens/social/party/invitation.h"

#include "data/db_dealer.h"
#include "data/profile_manager.h"
#include "net/push_codes.h"

namespace quibbel::party {

void sendInvitation(Config& config, std::string_view msg, const std::string& friendUid,
                    const Json& rid) {
  Json message = Json::object({{"msgType", push::PARTY_INVITE},
                               {"msg", msg},
                               {"fromUserName", config.class_.PROFILE_MANAGER->getUserName()},
                               {"friendUid", friendUid}});
  if (rid) message.set("rid", rid);
  config.class_.DATABASE_HANDLER->msgDifferentiator(std::move(message));
}

}  // namespace quibbel::party
