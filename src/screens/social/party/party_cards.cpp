#include "screens/social/party/party_cards.h"

#include <algorithm>

#include "screens/hub/game_list.h"
#include "screens/popups/questions.h"
#include "screens/social/chat/private_chat.h"
#include "ui/wording.h"

namespace quibbel {
namespace {

constexpr int kInviterNameLimit = 9;
constexpr double kHubTouchDelay = 500;
constexpr double kWordGap = 14;
constexpr double kLineStep = 92;
constexpr double kLeastScale = 0.75;

constexpr Color kRuleColour = Color::hex(0x6B6488);

class LeaveQuestion : public popups::Question {
 public:
  LeaveQuestion(Config& config, popupuiClass& popup, const confirmPopupParams& params)
      : Question(config, popup) {
    addText(params.msg, onCard(0.5, 0.38), 80, card_.width() / 1.5, card_.height() * 0.56);
    addAnswers({.art = "yesred",
                .label = "YES",
                .event = "leaveParty_yesBtn",
                .action = params.yesFun,
                .closes = false},
               {.art = "nogreen",
                .label = "NO",
                .sound = AudioManager::CLOSE_BTN,
                .event = "leaveParty_noBtn",
                .action = params.noFun});
  }
};

class StartQuestion : public popups::Question {
 public:
  StartQuestion(Config& config, popupuiClass& popup, const startPartyParams& params)
      : Question(config, popup) {
    addText("Do you want to start a game with the players in your current party?",
            onCard(0.5, 0.26), 70, card_.width() / 1.35, card_.height() * 0.38);
    addTickRow();
    addAnswers(
        {.art = "no",
         .label = "NO",
         .sound = AudioManager::CLOSE_BTN,
         .event = "party_startparty_no",
         .action = params.noFun},
        {.art = "yes",
         .label = "YES",
         .event = "party_startparty_yes",
         .action = [this, yesFun = params.yesFun] { callIfSet(yesFun, tick_.isVisible()); }});
  }

 private:
  void addTickRow() {
    const Group row = newGroup(group_);
    const Image box = atlas_.newImageRect(row, "allowrandoms", {.anchor = kAnchorLeft});
    tick_ = atlas_.newImageRect(row, "reporttick", {.at = {box.width() / 2, 0}});
    tick_.setVisible(false);
    newText(config_, row,
            {.text = "Allow random players to join",
             .at = {box.width() + 24, 0},
             .fontSize = 60,
             .color = kInk,
             .anchor = kAnchorLeft,
             .maxWidth = card_.width() * 0.7});
    row.setPosition(onCard(0.5, 0.57) - Point{row.width() / 2, 0});
    box.onTouchEnded([tick = tick_] { tick.setVisible(!tick.isVisible()); });
  }

  Image tick_;
};

class Invitation : public popups::Question {
 public:
  Invitation(Config& config, popupuiClass& popup, const partyInviteParams& params)
      : Question(config, popup) {
    showChatInput(false);
    if (const auto hub = gameList::getInstance(config_)) hub->enableTouch = false;
    addSentence(config.isIOS() ? params.fromUserName
                               : cutName(params.fromUserName, kInviterNameLimit));
    addAnswers({.art = "decline",
                .label = "Decline",
                .sound = AudioManager::CLOSE_BTN,
                .event = "partyinvite_decline",
                .action = params.noFun},
               {.art = "accept",
                .label = "Accept",
                .event = "partyinvite_accept",
                .action = params.yesFun});
  }

 private:
  void onClose() override {
    showChatInput(true);
    // The delay keeps the answering touch from the hub's rows.
    if (const auto hub = gameList::getInstance(config_)) {
      hub->after(kHubTouchDelay, [&hub = *hub] { hub.enableTouch = true; });
    }
    Question::onClose();
  }

  void showChatInput(bool visible) {
    if (const auto chat = privateChat::getInstance(config_)) chat->setTextFieldVisiblility(visible);
  }

  /// The name stands between the halves of the sentence: on one line where that can be read, and
  /// otherwise each on a line of its own.
  void addSentence(const std::string& name) {
    const double room = card_.width() * 0.88;
    const Group sentence = newGroup(group_, onCard(0.5, 0.38));
    const auto add = [&](const std::string& text, Color color) {
      return newText(
          config_, sentence,
          {.text = text, .fontSize = 60, .color = color, .maxWidth = room, .dontTransalte = true});
    };
    const Text pieces[] = {add(translate("You have received a game invite"), kInk),
                           add(name, kCoral), add(translate("gameInvite second half"), kInk)};
    double length = 0;
    for (const Text& piece : pieces) length += piece.width() + kWordGap;
    if (length * kLeastScale > room) {
      pieces[0].setY(-kLineStep);
      pieces[2].setY(kLineStep);
      return;
    }
    double x = -length / 2;
    for (const Text& piece : pieces) {
      piece.setX(x + (piece.width() + kWordGap) / 2);
      x += piece.width() + kWordGap;
    }
    sentence.setScale(std::min(1.0, room / length));
  }
};

class VoiceRules : public PopupCard {
 public:
  VoiceRules(Config& config, popupuiClass& popup) : PopupCard(config, popup) {
    addDimmer(0.75);
    addCard("chatwarning");
    addLine("Introducing voice chat", 0.09, 75, kInk);
    addLine("(Party mode)", 0.165, 55, kGrape);
    addLine("Please be nice", 0.26, 55);
    addLine("Don’t insult/harass/laugh/mock others", 0.33, 40);
    addLine("Let’s keep this a happy comfortable place to be in", 0.4, 37);
    addLine("Keep Everything kid friendly.", 0.465, 37);
    addLine("Inappropriate,sexual or explicit language will get you banned.", 0.54, 37);
    addLine("Don’t ask for or share any of your personal information", 0.625, 37);
    addLine("You can mute/unmute other players anytime", 0.72, 37);
    addMuteIcon(addLine("with button", 0.775, 37));
    holdBack(addButton({.art = "agree",
                        .label = "I Agree",
                        .at = onCard(0.5, 0.895),
                        .onRelease = bound(&VoiceRules::agree)}));
  }

 private:
  void agree() {
    buttonPress("leaveParty_yesBtn");
    dismiss();
  }

  Text addLine(const std::string& text, double y, double fontSize, Color color = kRuleColour) {
    return newText(config_, group_,
                   {.text = text,
                    .at = onCard(0.5, y),
                    .fontSize = fontSize,
                    .color = color,
                    .width = card_.width() * 0.88,
                    .maxHeight = 100});
  }

  void addMuteIcon(const Text& line) {
    const Image icon =
        atlas_.newImageRect(group_, "voiceiconsmall", {.scale = 0.9, .anchor = kAnchorLeft});
    line.moveBy({-icon.width() / 2, 0});
    icon.setPosition({line.x() + line.textSize().width / 2 + 12, line.y()});
  }
};

}  // namespace

void leavePartyOrNot(popupuiClass& popup, const confirmPopupParams& params) {
  popup.add<LeaveQuestion>(params);
}

void startPartyPopup(popupuiClass& popup, const startPartyParams& params) {
  popup.add<StartQuestion>(params);
}

void partyInvite(popupuiClass& popup, const partyInviteParams& params) {
  popup.add<Invitation>(params);
}

void voiceChatWarningPopup(popupuiClass& popup) { popup.add<VoiceRules>(); }

}  // namespace quibbel
