/*
 * Runs private chats between simulated players and compares the lines on the screen with the
 * unread counts and the message table in the profile. The fixture makes Mia and Leo friends and
 * opens Mia's chat with Leo, while Leo has nothing open, so lines sent to him stay unread until a
 * test opens his side. Lines arrive in three ways: typed into the chat, sent from outside it, or
 * handed straight to the push handler.
 */
#include "app/pushes/friend_pushes.h"
#include "data/profile_manager.h"
#include "engine/base/strings.h"
#include "engine/engine.h"
#include "engine/widgets/keyboard.h"
#include "engine/widgets/text_field.h"
#include "screens/social/chat/private_chat.h"
#include "screens/social/friends/friends_class.h"
#include "screens/social/friends/friendship.h"
#include "screens/social/party/party_class.h"
#include "tests/support/friends.h"
#include "tests/support/journey.h"

namespace quibbel::test {
namespace {

class PrivateChat : public Journey {
 protected:
  // The players are declared further down, but their initialisers run before this body, so both
  // exist here.
  PrivateChat() {
    makeFriends(world, mia, leo);
    openFriends(mia);
    openChatWith(mia, "Leo");
  }

  std::string typed() { return TextField(mia.waitFor("chat field").node()).text(); }

  Player& mia = world.addPlayer({.name = "Mia"});
  Player& leo = world.addPlayer({.name = "Leo"});
};

TEST_F(PrivateChat, LinesAreCountedUntilReadAndStandNewestFirst) {
  openFriends(leo);
  say(mia, "  first ");
  // A line of blanks is not sent: Leo's count below is 2 and not 3.
  say(mia, "   ");
  say(mia, "second");
  leo.waitFor("2");
  EXPECT_EQ(leo.profile().getChatCountForMain(), 2);
  EXPECT_EQ(mia.profile().getChatCountForMain(), 0);

  openChatWith(leo, "Mia");
  EXPECT_EQ(leo.profile().getChatCountForMain(), 0);
  say(leo, "answer");
  const Rect answer = mia.waitFor("answer").contentBounds();
  const Rect second = mia.waitFor("second").contentBounds();
  // A smaller y is higher on the screen, so the newest line stands on top.
  EXPECT_LT(answer.y, second.y);
  EXPECT_LT(second.y, mia.waitFor("first").contentBounds().y);
  EXPECT_LT(answer.right(), second.left());

  // With the chat closed and only the panel left, the next line from Leo is unread again.
  mia.tap("backup");
  sendChatLine(leo.config(), mia.uid(), "too late");
  mia.waitFor("searchtab");
  mia.waitFor("menunotification");
  EXPECT_EQ(mia.profile().getChatCount().at(leo.uid()), 1);
}

TEST_F(PrivateChat, ALineOfAnotherFriendIsCountedAndNotDrawn) {
  Player& zoe = world.addPlayer({.name = "Zoe"});
  makeFriends(world, mia, zoe);
  sendChatLine(zoe.config(), mia.uid(), "psst");
  world.advance(500);
  EXPECT_FALSE(mia.sees("psst"));
  EXPECT_EQ(mia.profile().getChatCount().at(zoe.uid()), 1);
  // The sender of the latest line moves to the head of the recent friends, also while another chat
  // is open.
  EXPECT_EQ(mia.profile().getRecentFriendList().at(0), zoe.uid());
}

TEST_F(PrivateChat, OwnLinesSentFromThePanelAreNotUnread) {
  mia.tap("backup");
  mia.waitFor("searchtab");
  sendChatLine(mia.config(), leo.uid(), "see you");
  mia.tap("Invite");
  leo.waitFor("partyinvitation");
  world.advance(500);
  // The text and the invitation are both kept as lines, yet they leave no unread entry for Leo at
  // all, not even one of zero.
  EXPECT_EQ(mia.profile().getMsgTable().at(leo.uid()).size(), 2);
  EXPECT_EQ(mia.profile().getChatCount().count(leo.uid()), 0);
  EXPECT_EQ(mia.profile().getChatCountForMain(), 0);
  EXPECT_EQ(leo.profile().getChatCount().at(mia.uid()), 2);
  EXPECT_EQ(leo.profile().getChatCountForMain(), 2);
}

TEST_F(PrivateChat, LinesForAnAbsentFriendArriveOnce) {
  leo.quit();
  say(mia, "are you there?");
  mia.waitFor("are you there?");
  leo.launch();
  leo.waitForMainMenu();
  // A second start must not deliver the line again, and the count of the first one has to survive
  // it.
  leo.restart();
  leo.allowText("Mia");
  EXPECT_EQ(leo.profile().getChatCountForMain(), 1);
  openFriends(leo);
  openChatWith(leo, "Mia");
  EXPECT_EQ(leo.findAll("are you there?").size(), 1);
}

TEST_F(PrivateChat, AFullFieldCanBeShortenedAndAnEchoErasesNothing) {
  mia.tap("chat field");
  // The limit counts characters and not bytes: 199 of three bytes each and the "a" make 200, and
  // the "b" is refused.
  mia.type(replaceAll(std::string(199, 'x'), "x", "画"));
  mia.type("a");
  mia.type("b");
  EXPECT_EQ(sub(typed(), 199), "画a");
  mia.engine().keyboard().press(EditKey::backspace);
  EXPECT_EQ(textLength(typed()), 199);

  // The player's own line comes back from the server while other text is being typed. Only Enter
  // may empty the field.
  sendChatLine(mia.config(), leo.uid(), "sent earlier");
  mia.waitFor("sent earlier");
  EXPECT_EQ(textLength(typed()), 199);
  mia.pressEnter();
  EXPECT_EQ(typed(), "");
}

TEST_F(PrivateChat, HostileTextIsShownAsPlainTextInsideTheList) {
  // Each pair holds the text that arrives and a part that has to show. Of the broken bytes only
  // the "z" after them is certain, 500 line breaks shrink to one, and the very long words have to
  // be broken to fit.
  const std::pair<std::string, std::string> cases[] = {
      {"<b>x</b> &amp; %s {} <span", "<b>x</b> &amp; %s {} <span"},
      {"Okay", "Okay"},
      {"a\xFF\xC0z", "z"},
      {"up" + std::string(500, '\n') + "down", "up\ndown"},
      {std::string(100'000, 'W'), "WWW"},
      {"a " + std::string(100'000, 'M'), "MMM"}};
  for (const auto& [text, shown] : cases) {
    // Clears the line of the pass before, so that the arrow found below belongs to this one. The
    // chat object itself has to outlive the call, as the next pass asks for it again.
    privateChat::getInstance(mia.config())->destroyChat();
    // The server would have tamed these already.
    pushes::onChatLine({mia.config(), mia.uid()},
                       Json::object({{"uid", leo.uid()}, {"friendUid", mia.uid()}, {"msg", text}}));
    const DisplayObject item = mia.waitFor("yellowarrow").parent();
    const Text line = item.asGroup().children().back().asText();
    EXPECT_THAT(line.text(), testing::HasSubstr(shown));
    // Text that is already valid comes out of validUtf8 unchanged.
    EXPECT_EQ(line.text(), validUtf8(line.text()));
    EXPECT_LE(item.contentBounds().right(), 1080);
    EXPECT_LT(item.height(), 4000);
    EXPECT_TRUE(mia.picture(0.25));
  }
  // All the lines have to survive being saved and loaded again, whatever they contain.
  mia.restart();
  EXPECT_EQ(mia.profile().getMsgTable().at(leo.uid()).size(), std::size(cases));
}

TEST_F(PrivateChat, AnInvitationLeadsIntoAParty) {
  openFriends(leo);
  openChatWith(leo, "Mia");
  mia.tap("Invite to game");
  mia.waitUntil("the party", [this] { return partyClass::isInParty(mia.config()); });
  EXPECT_FALSE(privateChat::getInstance(mia.config()));
  leo.waitUntil("the notice", [this] { return !leo.profile().getMsgTable()[mia.uid()].empty(); });
  // The invitation is stored as the first line of the chat and is told from plain text by its
  // flag.
  EXPECT_TRUE(leo.profile().getMsgTable().at(mia.uid()).at(0).gameInvite);
}

TEST_F(PrivateChat, TheBackKeyClosesTheChatAndThePanel) {
  // One press closes both the chat and the panel under it.
  mia.pressBack();
  world.advance(400);
  EXPECT_FALSE(privateChat::getInstance(mia.config()));
  EXPECT_FALSE(friendsClass::getInstance(mia.config()));
}

}  // namespace
}  // namespace quibbel::test
