#include "screens/social/party/party_ui_class.h"

namespace quibbel {

std::shared_ptr<partyUiClass> partyUiClass::create(Config& config, const Group& group) {
  return config.ui.open<partyUiClass>(group);
}

std::shared_ptr<partyUiClass> partyUiClass::getInstance(Config& config) {
  return config.ui.instance<partyUiClass>();
}

partyUiClass::partyUiClass(Config& config, const Group& group) : SlidingPanel(config, group) {
  globals().toGameList = true;
}

partyUiClass::~partyUiClass() = default;

// TODO(party): the slots and the chat.
void partyUiClass::addFriendsBtn(bool warningPending) { showWarning = warningPending; }
void partyUiClass::setTextboxVisible(bool) {}
void partyUiClass::loadMesages() {}
void partyUiClass::createMessage(const partyChatMessage&, bool) {}

}  // namespace quibbel
