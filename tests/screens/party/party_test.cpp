/*
 * Plays parties of friends from the invitation to the shared game and back, with several simulated
 * windows that exchange messages through one server. Most tests call gather first, which arranges
 * the players, and then form the party either step by step or with formParty. What one window does
 * is checked in the others: notices, chat, mute lists, lobbies and games. Some tests go round the
 * screen and call the party object or push through the server, to reach cases that taps alone
 * would not produce.
 */
#include "tests/support/party.h"

#include "core/scene_names.h"
#include "core/translations.h"
#include "data/profile_manager.h"
#include "engine/audio/recording_audio.h"
#include "engine/base/strings.h"
#include "engine/device/recording_device.h"
#include "engine/engine.h"
#include "engine/io/memory_network.h"
#include "engine/scene/stage.h"
#include "engine/text/text.h"
#include "screens/game/game_class.h"
#include "screens/hub/game_list.h"
#include "screens/hub/lobby_class.h"
#include "screens/social/chat/private_chat.h"
#include "screens/social/party/invitation.h"
#include "screens/social/party/party_class.h"
#include "screens/social/party/party_ui_class.h"
#include "screens/social/voice/webrtc.h"
#include "server/areas.h"
#include "tests/support/friends.h"
#include "tests/support/journey.h"
#include "tests/support/quick_game.h"
#include "tests/support/whole_game.h"

namespace quibbel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Holds the players of a test; mia, leo and circle are usable only after gather.
class Party : public Journey {
 protected:
  // The tests tap and wait for English labels, so the language has to be set before any player is
  // added.
  Party() { world.language = "en"; }

  // Dereferences the party object unchecked, so the player's window must already have one. It
  // exists outside a party too, where isInParty is false.
  static partyClass& partyOf(const Player& player) {
    return *partyClass::getInstance(player.config());
  }

  // Checks the party and the voice room separately, since a player could have left the one and
  // still be connected to the other.
  static void expectNoParty(const Player& player) {
    EXPECT_FALSE(partyOf(player).isInParty());
    EXPECT_EQ(player.config().class_.WEBRTC->roomName(), "");
  }

  // Needs at least two names, because the first two players are taken by position. Others are
  // reached through circle, such as Noor at index 2. A further call replaces the list.
  void gather(const std::vector<std::string>& names = {"Mia", "Leo"}) {
    circle = addCircle(world, names);
    mia = circle[0];
    leo = circle[1];
  }

  /// Mia and Leo in a party, Leo's account in a second window too, and the party game started.
  Player& startWithLeoInTwoWindows() {
    gather();
    Player& elsewhere = addSecondDevice(world, *leo);
    openPartyScreen(*mia);
    mia->tap("addmoreup");
    mia->tap("Invite");
    // Both windows of the account must have the invitation before Leo accepts it in the first. The
    // second is not part of circle, so the loops over circle leave it out.
    elsewhere.waitFor("Accept");
    leo->tap("Accept");
    for (Player* player : circle) agreeToRules(*player);
    mia->waitFor("Leo has joined the party");
    mia->tap("Start Party Game");
    mia->tap("YES");
    return elsewhere;
  }

  std::vector<Player*> circle;
  Player* mia = nullptr;
  Player* leo = nullptr;
};

TEST_F(Party, FormsChatsPlaysAGameAndComesBack) {
  gather();
  openPartyScreen(*mia);
  mia->tap("addmoreup");
  mia->tap("Invite");
  leo->tap("Accept");
  for (Player* player : circle) agreeToRules(*player);
  mia->waitFor("Leo has joined the party");
  EXPECT_FALSE(mia->sees("Invite"));

  // The blanks around the text are expected to be gone when it arrives.
  sayInParty(*leo, "  ready?  ");
  for (Player* player : circle) player->waitFor("ready?");

  mia->tap("Start Party Game");
  mia->tap("YES");
  for (Player* player : circle) waitForGameScene(*player);
  playToTheEnd(world, circle);
  for (Player* player : circle) leaveResults(*player);

  // The party outlives its game: each player must find the other one in it again, with the button
  // for the next game.
  for (Player* player : circle) {
    waitForCompany(*player, 1);
    player->waitFor("startypartyup");
  }
  sayInParty(*mia, "again!");
  leo->waitFor("again!");
  // The rules come once a day.
  world.advance(2000);
  EXPECT_FALSE(leo->sees("Please be nice"));
}

TEST_F(Party, NoGameStartsBeforeTheRulesAreShownAndAgreeingTakesTwoSeconds) {
  gather();
  invite(*mia, *leo);
  leo->tap("Accept");
  // The first tap on the start button brings the rules instead of the question about strangers.
  // After agreeing, the button has to be tapped once more.
  mia->tap("startypartyup");
  mia->waitFor("Please be nice");
  EXPECT_FALSE(mia->sees("allowrandoms"));
  // Stays just below the two seconds, when the button to agree must not be there yet.
  world.advance(1800);
  EXPECT_FALSE(mia->sees("I Agree"));
  agreeToRules(*mia);
  mia->tap("startypartyup");
  mia->waitFor("allowrandoms");
}

TEST_F(Party, ALeaverIsAnnouncedAndUnmutedAndTakesNoHistoryAlong) {
  gather({"Mia", "Leo", "Noor"});
  Player& noor = *circle[2];
  formParty({mia, leo});
  sayInParty(*mia, "a secret");
  // Mutes Leo first and then Mia's own microphone, which gives the list its order. When Leo
  // leaves, only his entry goes; her own mute is kept.
  mia->tap("notmutedparty");
  mia->tap("noimutedmicparty");
  EXPECT_THAT(mia->profile().getMutedUids(), ElementsAre(leo->uid(), mia->uid()));

  leo->tap("playwithfriendsdown");
  leo->tap("NO");
  world.advance(500);
  EXPECT_TRUE(partyOf(*leo).isInParty());
  leaveParty(*leo);
  mia->waitFor("Leo has left the party!");
  // The start button turns grey, as Mia is now alone in the party.
  mia->waitFor("startypartygray");
  EXPECT_THAT(mia->profile().getMutedUids(), ElementsAre(mia->uid()));
  EXPECT_TRUE(mia->sees("mutedmicparty"));

  // Mia, alone now, goes straight from one party into the next.
  invite(noor, *mia);
  mia->tap("Accept");
  // The new party must begin with an empty chat, on her side as well as for Leo, who left earlier.
  waitForCompany(*mia, 1);
  EXPECT_FALSE(mia->sees("a secret"));
  EXPECT_THAT(partyOf(*mia).getChat(), IsEmpty());
  EXPECT_THAT(partyOf(*leo).getChat(), IsEmpty());
}

TEST_F(Party, HostileTextIsShownAsPlainTextInsideTheScreen) {
  gather();
  formParty(circle);
  // Each pair holds the text sent and a part that must be visible. Only a piece is asked for where
  // the whole cannot be shown or where the outcome of the broken bytes is left open: 0xFF and 0xFE
  // never occur in valid UTF-8.
  const std::pair<std::string, std::string> cases[] = {
      {"<b>bold</b> &amp; %s {0}", "<b>bold</b> &amp; %s {0}"},
      {"bad\xff\xfe bytes", "bytes"},
      {std::string(5000, 'W'), "WWWWWWWW"},
      {"up" + std::string(300, '\n') + "down", "down"},
      // A message that happens to be a text of the game is not translated either.
      {"gameInvite second half", "gameInvite second half"}};
  for (const auto& [sent, shown] : cases) {
    // Pushes straight from the server, so nothing in Leo's window can trim or refuse the text
    // before it reaches Mia.
    world.server().context().transact([&, text = sent] {
      const Json push = Json::object({{"msgType", "pm"}, {"uid", leo->uid()}, {"msg", text}});
      world.server().context().clients.push(mia->uid(), push);
    });
    world.advance(500);
    EXPECT_TRUE(mia->seesPart(shown)) << shown;
    for (const std::string& label : mia->labels()) {
      // Only labels that carry the text are measured. Their right edge must stay on the stage,
      // which tests the 5000 letters without a space, and the height limit tests the 300 line
      // breaks.
      if (label.find(shown) == std::string::npos) continue;
      const Rect box = mia->findAll(label).front().contentBounds();
      EXPECT_LE(box.right(), mia->engine().stage().width()) << shown;
      EXPECT_LT(box.height, 1000) << shown;
    }
  }
}

TEST_F(Party, TheEchoLeavesWhatWasTypedSinceAndNoticesAreTranslated) {
  gather();
  // Set before the party forms, so that the notice about joining is already in German. Only Leo's
  // window changes; Mia's stays English.
  leo->config().class_.TRANSLATIONS->setCurrentLang("de");
  formParty(circle);
  EXPECT_TRUE(leo->sees("Leo ist der Party beigetreten"));

  mia->tap("searchtab");
  mia->type("second");
  // Sends one message past the input field while another is still being typed there. When the
  // first comes back from the server it must not empty the field, or Enter would have nothing to
  // send.
  partyOf(*mia).sendChat("first");
  mia->waitFor("first");
  mia->pressEnter();
  leo->waitFor("second");
}

TEST_F(Party, AnUnaskedDirectJoinIsOnlyAnInvitation) {
  gather();
  partyOf(*mia).createAndJoinParty(leo->uid());
  leo->waitFor("Accept");
  EXPECT_FALSE(partyOf(*leo).isInParty());
  // The hub takes no touches while the invitation lies over it, and must take them again once it
  // has been declined.
  EXPECT_FALSE(gameList::getInstance(leo->config())->enableTouch);
  leo->tap("Decline");
  world.advance(600);
  EXPECT_TRUE(gameList::getInstance(leo->config())->enableTouch);
}

TEST_F(Party, NobodyIsInvitedToAPartyThatWasRefusedOrOutOfALobby) {
  gather();
  int invitations = 0;
  // Counts invitations where the server receives them. This tells whether Mia's window sent one at
  // all, which Leo's screen alone could not show.
  world.server().context().routes.received.listen([&](const server::Request& request) {
    invitations += request.body["msgType"] == "pi" ? 1 : 0;
  });
  world.server().script("connector.roomHandler.createParty", Json::object({{"error", "no"}}));
  partyOf(*mia).sendPartyInvite(leo->uid());
  world.advance(1000);
  EXPECT_EQ(invitations, 0);
  EXPECT_FALSE(partyOf(*mia).isInParty());

  world.server().restore("connector.roomHandler.createParty");
  joinLobby(*leo);
  partyOf(*mia).sendPartyInvite(leo->uid());
  world.advance(1000);
  // This time the invitation is sent, yet Leo, who sits in a lobby, does not get to see it.
  EXPECT_EQ(invitations, 1);
  EXPECT_FALSE(leo->sees("Accept"));
}

TEST_F(Party, EndsWhenTooFewRemainInItsLobbyOrStrangersAreLetIn) {
  gather();
  formParty(circle);
  openPublicChat(*leo);
  mia->tap("Start Party Game");
  mia->tap("YES");
  world.advance(1000);
  leo->tap("back2up");
  leo->tap("YES");
  mia->waitFor("startypartygray");
  EXPECT_FALSE(lobbyClass::getinstance(mia->config()));
  // When Leo leaves the lobby of two, the party is over for both, not just for him.
  for (Player* player : circle) expectNoParty(*player);

  invite(*mia, *leo);
  leo->tap("Accept");
  mia->tap("startypartyup");
  // Letting strangers in still leads both into a game, but no longer as a party.
  mia->tap("allowrandoms");
  mia->tap("YES");
  for (Player* player : circle) waitForGameScene(*player);
  for (Player* player : circle) expectNoParty(*player);
}

TEST_F(Party, ALobbyLeftInAnotherWindowOfTheAccountLeavesNobodyWaiting) {
  Player& elsewhere = startWithLeoInTwoWindows();
  elsewhere.tap("back2up");
  elsewhere.tap("YES");
  // Leo's first window did nothing itself. It must follow what was done in the second, and Mia
  // must not be left in a lobby of one.
  for (Player* player : circle) {
    player->waitUntil("the lobby to close",
                      [&] { return !lobbyClass::getinstance(player->config()); });
    expectNoParty(*player);
  }
  EXPECT_TRUE(mia->sees("Quick Game"));
  EXPECT_FALSE(leo->isSeated());
}

TEST_F(Party, ALobbyInAnotherWindowOfTheAccountClosesWhenOneComesBack) {
  Player& elsewhere = startWithLeoInTwoWindows();
  // The lobby has to be open in this window before it goes to the background, or there would be
  // none for it to quit.
  elsewhere.waitUntil("the lobby",
                      [&] { return bool(lobbyClass::getinstance(elsewhere.config())); });
  // The window that comes back quits its lobby for a room of strangers; the other is told.
  elsewhere.minimise();
  elsewhere.restore();
  for (Player* player : circle) {
    player->waitUntil("the lobby to close",
                      [&] { return !lobbyClass::getinstance(player->config()); });
    expectNoParty(*player);
  }
}

TEST_F(Party, AGameLeftInAnotherWindowOfTheAccountEndsThereToo) {
  Player& elsewhere = startWithLeoInTwoWindows();
  for (Player* player : {mia, leo, &elsewhere}) waitForGameScene(*player);
  elsewhere.tap("Menu");
  elsewhere.tap("leaveup");
  elsewhere.tap("YES");
  elsewhere.waitFor("playup");
  // The other window of the same account closes its game as well, while Mia's goes on.
  leo->waitUntil("the game to close", [&] { return !gameClass::getInstance(leo->config()); });
  leo->waitFor("playup");
  EXPECT_TRUE(gameClass::getInstance(mia->config()));
}

TEST_F(Party, ItsScreenTakesThePlaceOfTheMenuAChatOrTheShop) {
  gather({"Mia", "Leo", "Noor", "Host"});
  Player& noor = *circle[2];
  // Puts the guests in different places before they are invited: Mia starts over, Leo is in a
  // private chat and Noor in the shop. The party screen has to replace each of them.
  mia->restart();
  openFriends(*leo);
  openChatWith(*leo, "Mia");
  noor.tap("shopup");
  Player& host = *circle[3];
  formParty({&host, mia, leo, &noor});
  EXPECT_FALSE(privateChat::getInstance(leo->config()));
  EXPECT_FALSE(noor.sees("shopdown"));
  // Opening the public chat afterwards shows that the hub below works again for everyone who was
  // pulled away.
  for (Player* player : {mia, leo, &noor}) {
    leaveParty(*player);
    openPublicChat(*player);
  }
}

TEST_F(Party, WithoutALifeLeftNoFriendCanBeAddedAndTheInputStays) {
  gather();
  openPartyScreen(*mia);
  const auto setLives = [&](int count) {
    // Changes the count alone and hands the rest of the life entry back as it was.
    mia->profile().setLifeCount(mia->profile().getLife().set("count", count));
  };
  // At 0 the tap must change nothing, so the chat field stays. At 1 the list of friends takes its
  // place.
  setLives(0);
  mia->tap("addmoreup");
  world.advance(500);
  EXPECT_FALSE(mia->sees("Invite"));
  EXPECT_TRUE(mia->sees("chat field"));

  setLives(1);
  mia->tap("addmoreup");
  mia->waitFor("Invite");
  EXPECT_FALSE(mia->sees("chat field"));
}

TEST_F(Party, WithoutTheMicrophoneATapOnAMemberExplainsThePermission) {
  gather();
  leo->device().microphoneAllowed = false;
  leo->profile().setPermissionVar(true);
  formParty(circle);
  leo->tap("mutedparty");
  leo->waitFor("Party voice chat");
  // The tap explains the permission and must not be taken as muting the member.
  EXPECT_THAT(leo->profile().getMutedUids(), IsEmpty());
}

TEST_F(Party, ALostConnectionLeavesTheParty) {
  gather();
  formParty(circle);
  leo->minimise();
  // Mia must see Leo gone before he returns. Otherwise he might come back before his absence has
  // had any effect.
  waitForCompany(*mia, 0);
  leo->restore();
  leo->waitUntil("the screen to close", [&] { return !partyUiClass::getInstance(leo->config()); });
  EXPECT_FALSE(partyOf(*leo).isInParty());
  leo->waitFor("globalchat_up");
}

}  // namespace
}  // namespace quibbel::test
