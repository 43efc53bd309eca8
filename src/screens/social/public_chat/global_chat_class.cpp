#include "screens/social/public_chat/global_chat_class.h"

#include "data/profile_manager.h"
#include "screens/social/public_chat/public_post.h"

namespace quibbel {

std::shared_ptr<globalChatClass> globalChatClass::new_(Config& config) {
  if (!config.class_.PROFILE_MANAGER->getGlobalMsgStart()) return nullptr;
  return config.ui.open<globalChatClass>();
}

std::shared_ptr<globalChatClass> globalChatClass::getInstance(Config& config) {
  return config.ui.instance<globalChatClass>();
}

void globalChatClass::destroyCurrent(Config& config) {
  if (const auto chat = getInstance(config)) chat->destroy();
}

void globalChatClass::closeAndEnableMenu(Config& config) { destroyCurrent(config); }

globalChatClass::globalChatClass(Config& config) : Screen(config) {}

globalChatClass::~globalChatClass() = default;

// TODO(party): the pop-up.
void globalChatClass::globalMessagesPopup(std::optional<double>) {}

void globalChatClass::createMessage(const Json& record) { storePublicPost(config_, record); }

}  // namespace quibbel
