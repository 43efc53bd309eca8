/*
 * Builds the cards that a party puts into the pop-up: the questions about leaving, starting and
 * accepting an invitation, and the rules of the voice chat. The functions at the end add a card to
 * the given popup, and the card's constructor lays everything out at once. The questions hand
 * their answers to the caller's callbacks. The invitation also reaches beyond its card, as it
 * switches off the hub's touches and the private chat's input while it is open and must give both
 * back on closing.
 */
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
constexpr double kLineStep = 78;
constexpr double kLeastScale = 0.75;

// Shares of the rules card's height, between which the rules are spread.
constexpr double kRulesTop = 0.31;
constexpr double kRulesBottom = 0.765;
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

// The tick picture itself holds the choice about random players: its visibility is toggled by the
// box and read when YES is chosen. It starts hidden, so strangers are left out unless the player
// says otherwise.
class StartQuestion : public popups::Question {
 public:
  StartQuestion(Config& config, popupuiClass& popup, const startPartyParams& params)
      : Question(config, popup) {
    addText("Do you want to start a game with the players in your current party?",
            onCard(0.5, 0.26), 70, card_.width() / 1.35, card_.height() * 0.38);
    addTickRow();
    // The lambda takes its own copy of yesFun, because params is only a reference and the answer
    // comes after the constructor has returned.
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
  // The pieces are set out from x = 0, with the tick over the middle of the box: a box 60 wide
  // puts the tick at 30 and the text at 84. Only when all are in the row is its width known, so
  // the row is centred last.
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
    // Only the box takes the touch, not the words beside it.
    box.onTouchEnded([tick = tick_] { tick.setVisible(!tick.isVisible()); });
  }

  Image tick_;
};

// Whatever the constructor switches off, onClose has to switch on again, whichever answer ends the
// card. The hub and the chat are looked up anew each time, as either may be absent.
class Invitation : public popups::Question {
 public:
  Invitation(Config& config, popupuiClass& popup, const partyInviteParams& params)
      : Question(config, popup) {
    showChatInput(false);
    if (const auto hub = gameList::getInstance(config_)) hub->enableTouch = false;
    // The name is shown in full on iOS and cut to the limit elsewhere.
    addSentence(config.isIOS() ? params.fromUserName
                               : cutName(params.fromUserName, kInviterNameLimit));
    atlas_.newImageRect(group_, "partyinvitation", {.at = onCard(0.5, 0.51)});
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
      // The timer is asked of the hub, not of this card, which is about to close.
      hub->after(kHubTouchDelay, [&hub = *hub] { hub.enableTouch = true; });
    }
    Question::onClose();
  }

  void showChatInput(bool visible) {
    if (const auto chat = privateChat::getInstance(config_)) chat->setTextFieldVisiblility(visible);
  }

  /// The name stands between the halves of the sentence. Where one line would be too small to read,
  /// the name begins a second.
  void addSentence(const std::string& name) {
    const auto add = [&](const std::string& text, Color color) {
      return newText(config_, group_,
                     {.text = text, .fontSize = 60, .color = color, .dontTransalte = true});
    };
    // The halves are translated here and the name must stay as it is, so the pieces are all marked
    // as not to be translated again.
    const Text first = add(translate("You have received a game invite"), kInk);
    const Text inviter = add(name, kCoral);
    const Text second = add(translate("gameInvite second half"), kInk);
    const Point at = onCard(0.5, 0.19);
    // On a card 1000 wide the room is 860. Pieces of 1000 in all count as 750 and stay on one
    // line, which addLine then shrinks; pieces of 1200 count as 900 and are split, the lines
    // standing 39 above and below the given point.
    if ((first.width() + inviter.width() + second.width()) * kLeastScale <= room()) {
      return addLine({first, inviter, second}, at);
    }
    addLine({first}, at - Point{0, kLineStep / 2});
    addLine({inviter, second}, at + Point{0, kLineStep / 2});
  }

  /// Sets the pieces side by side around `at`, and shrinks them alike to fit the card.
  void addLine(std::initializer_list<Text> pieces, Point at) {
    const Group line = newGroup(group_);
    // Starting at minus one gap cancels the gap before the first piece. Widths of 100 and 200 give
    // middles at 50 and 214 and a length of 314.
    double length = -kWordGap;
    for (const Text& piece : pieces) {
      line.insert(piece);
      piece.setX(length + kWordGap + piece.width() / 2);
      length += kWordGap + piece.width();
    }
    // Short lines keep their size, since the scale is capped at 1.
    const double scale = std::min(1.0, room() / length);
    line.setScale(scale);
    // The group's origin is the left end of the line, so it moves left by half the length as
    // scaled, not by half the full length.
    line.setPosition(at - Point{length * scale / 2, 0});
  }

  double room() const { return card_.width() * 0.86; }
};

class VoiceRules : public PopupCard {
 public:
  VoiceRules(Config& config, popupuiClass& popup) : PopupCard(config, popup) {
    addDimmer(0.75);
    addCard("chatwarning");
    addLine("Introducing voice chat", 75, kInk).setPosition(onCard(0.5, 0.085));
    addLine("(Party mode)", 55, kGrape).setPosition(onCard(0.5, 0.158));
    addLine("Please be nice", 55).setPosition(onCard(0.5, 0.25));
    addRules();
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

  // Puts the text at the card's middle, already centred across, and returns it for the caller to
  // move. The rules need only a new height, while the headings get a whole new position.
  Text addLine(const std::string& text, double fontSize, Color color = kRuleColour) {
    return newText(config_, group_,
                   {.text = text,
                    .at = card_.position(),
                    .fontSize = fontSize,
                    .color = color,
                    .width = card_.width() * 0.88,
                    .maxHeight = 100});
  }

  /// A rule takes one line or two, depending on the language; the gaps between them are equal.
  void addRules() {
    const Text rules[] = {
        addLine("Don’t insult/harass/laugh/mock others", 40),
        addLine("Let’s keep this a happy comfortable place to be in", 37),
        addLine("Keep Everything kid friendly.", 37),
        addLine("Inappropriate,sexual or explicit language will get you banned.", 37),
        addLine("Don’t ask for or share any of your personal information", 37),
        addLine("You can mute/unmute other players anytime", 37)};
    // The space that the rules leave free is shared out between them. If the range runs from 310
    // to 765 and six rules are 355 high together, 100 is spare and the five gaps are 20 each. The
    // heights are measured from the finished texts, so the rules must be created before this sum.
    double y = onCard(0.5, kRulesTop).y;
    double spare = onCard(0.5, kRulesBottom).y - y;
    for (const Text& rule : rules) spare -= rule.textSize().height;
    const double gap = spare / static_cast<double>(std::size(rules) - 1);
    for (const Text& rule : rules) {
      // A text is placed by its middle, while y is the rule's upper edge.
      rule.setY(y + rule.textSize().height / 2);
      y += rule.textSize().height + gap;
    }
    // The loop adds a gap after the last rule too; taking it off gives that rule's lower edge, 765
    // in the example.
    addMuteIconLine(y - gap);
  }

  // Continues the last rule with a few words and a picture of the button. The words move left by
  // half the icon's width to make room, and the icon is then set behind them, so it must read
  // their position after the move. With the card's middle at 540, an icon 60 wide and words 200
  // wide, the words stand at 510 and the icon starts at 510 + 100 + 12 = 622.
  void addMuteIconLine(double top) {
    const Image icon =
        atlas_.newImageRect(group_, "voiceiconsmall", {.scale = 0.9, .anchor = kAnchorLeft});
    const Text line = addLine("with button", 37);
    line.setPosition({line.x() - icon.width() / 2, top + icon.height() / 2});
    icon.setPosition({line.x() + line.textSize().width / 2 + 12, line.y()});
  }
};

}  // namespace

// LeaveQuestion keeps the pop-up open after YES, so a yesFun that does not close it leaves the
// card standing.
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
