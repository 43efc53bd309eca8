/*
 * Joins the input field of the party chat to its list of messages. A text typed here goes to the
 * running party through send, which adds no bubble itself; bubbles and notices are made by
 * createMessage, either for a single message or for the party's stored chat when loadMesages
 * rebuilds the list. The party is looked up at each use and may be absent.
 */
#include "screens/social/party/party_chat.h"

#include "core/audio_manager.h"
#include "data/profile_manager.h"
#include "engine/base/strings.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "screens/social/party/party_class.h"

namespace quibbel::party {

Chat::Chat(Config& config, Screen& screen, Point inputAt, const Rect& messageArea)
    : Component(config, screen),
      input_(config, screen,
             {.parent = screen.group(),
              .at = inputAt,
              .width = messageArea.width,
              .sheet = textures().getTexture("party"),
              .boxFrame = "searchtab",
              .hint = "Type message here",
              .onRelease = bound([this] {
                buttonPress("mainmenu_party_sendMsg");
                return partyClass::isInParty(config_);
              }),
              .onSend = bound(&Chat::send)}),
      list_(config, screen, {.parent = screen.group(), .area = messageArea}) {
  // The field starts hidden.
  input_.setVisible(false);
  // Any touch ends the typing, and still reaches what lies beneath.
  listen(config.engine.input().touchEvent, [this](const TouchEvent& touch) {
    if (touch.began() && input_.hasFocus()) config_.dismissKeyboard();
  });
}

void Chat::loadMesages() {
  // Clearing comes before the lookup, so that without a party the list ends up empty and shows no
  // old messages. The stored ones are added as not live, which keeps them silent.
  list_.clear();
  const auto party = partyClass::getInstance(config_);
  if (!party) return;
  for (const partyChatMessage& message : party->getChat()) createMessage(message, false);
}

void Chat::createMessage(const partyChatMessage& message, bool live) {
  if (message.msg.empty()) return;
  // Notices leave here, before the sound, so a member who joins or leaves is shown without one.
  if (message.leftOrJoined) return list_.addNotice(noticeText(message.msg));
  const bool own = message.uid == profile().getUserID();
  if (live && !own) playSound(AudioManager::CHAT_RECEIVE);
  // The player's own bubbles take the avatar from the profile as it is now, those of others the
  // one sent with the message.
  list_.addBubble(
      {.text = message.msg,
       .own = own,
       .look = {.uid = message.uid, .avatar = own ? profile().getcurrentavatar() : message.fA},
       .name = message.fromUserName});
}

void Chat::send(const std::string& text) {
  buttonPress("partyChat_sendBtn");
  const auto party = partyClass::getInstance(config_);
  // An empty text is dropped here, after the button press has been reported.
  if (party && !text.empty()) party->sendChat(text);
}

/// Notices travel in English, so that every member can read them in a language of their own.
std::string Chat::noticeText(const std::string& msg) const {
  if (globals().newLang == "en") return msg;
  for (const char* phrase : {kJoinedParty, kLeftParty}) {
    const std::size_t at = msg.find(phrase);
    // The part kept runs one character into the phrase, and that character separates the name from
    // the trimmed translation. For a phrase found at 3, the first four characters stay. A notice
    // with neither phrase is shown unchanged.
    if (at != std::string::npos) return msg.substr(0, at + 1) + all_trim(translate(phrase));
  }
  return msg;
}

}  // namespace quibbel::party
