/*
 * Switches a player's avatar or frame and clears their warning, on the account that the request's
 * uid names. A choice is checked against what that account owns before it is assigned, so a
 * refused one leaves the current avatar or frame as it was.
 */
#include "server/accounts/profiles.h"

#include "server/social/relations.h"

namespace quibbel::server {
namespace {

constexpr const char* kOwnPictureAvatar = "a26";

}  // namespace

Profiles::Profiles(Context& context) : Actor(context) {
  route("connector.dataBaseHandler.changeCurrentavatar", Access::keyed, &Profiles::changeAvatar);
  route("connector.dataBaseHandler.updateSkinAndFrame", Access::keyed, &Profiles::changeFrame);
  route("connector.dataBaseHandler.updateShouldWarn", Access::keyed, &Profiles::clearWarning);
}

Json Profiles::changeAvatar(const Request& request) {
  Account& account = context_.accounts.edit(request.uid);
  const std::string id = request.body["Aid"].asString();
  const bool isOwnPicture = id == kOwnPictureAvatar && !account.picture.empty();
  // With a picture set, "a26" passes without being listed; with none, it must be in `avatars` like
  // any other id.
  if (!isOwnPicture && !isListed(account.avatars, id)) throw Refusal("not owned");
  account.currentAvatar = id;
  return Json::object({{"avatarUpdated", true}});
}

/// The route is also that of the seasonal skins, of which nobody here owns one.
Json Profiles::changeFrame(const Request& request) {
  Account& account = context_.accounts.edit(request.uid);
  const std::string id = request.body["frame"].asString();
  if (!isListed(account.frames, id)) throw Refusal("not owned");
  account.currentFrame = id;
  return Json::object({{"suc", true}});
}

// The body is not read, and a repeated request gets the same empty reply.
Json Profiles::clearWarning(const Request& request) {
  context_.accounts.edit(request.uid).shouldWarn = false;
  return Json::object();
}

}  // namespace quibbel::server
