#include "screens/social/public_chat/public_post.h"

#include "core/config.h"
#include "core/translations.h"
#include "data/profile_manager.h"

namespace quibbel {
namespace {

constexpr std::size_t kHistoryLimit = 19;

}  // namespace

globalChatMessage globalChatMessage::read(Config& config, const Json& record) {
  const ProfileManager& profile = *config.class_.PROFILE_MANAGER;
  globalChatMessage post{.uid = record["uid"].asString(), .msgId = record["msgId"].asInt()};
  post.name = record["nametoview"].asString(profile.getUserNameToView(post.uid));
  if (config.globals.lang != "en" && (post.name == "Guest" || post.name == "guest")) {
    post.name = config.class_.TRANSLATIONS->find("Guest");
  }
  const auto& phrases = profile.getGlobalChatPreDefMsgs();
  if (record["emojiId"]) {
    if (record["emojiId"] == kEmoji) post.emojiId = kEmoji;
  } else if (post.msgId >= 1 && post.msgId <= std::ssize(phrases)) {
    post.phrase = phrases[post.msgId - 1];
  }
  return post;
}

void storePublicPost(Config& config, const Json& record) {
  ProfileManager& profile = *config.class_.PROFILE_MANAGER;
  std::vector<Json> history = profile.getGlobalChatParams();
  history.push_back(record);
  if (history.size() > kHistoryLimit) history.erase(history.begin());
  profile.setGlobalChatParams(std::move(history));
}

}  // namespace quibbel
