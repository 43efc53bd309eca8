/*
 * Takes a circle of four players through a party, the public chat and a lobby, then shows the
 * party screen of a fifth player with 40 games. The parts share the same four players and build on
 * each other: Mia founds the party and confirms leaving it, the public chat is then opened for all
 * four, and Leo at last starts the game from the lobby part. Changing the order in tourParty would
 * leave a part without the screen that it begins on.
 */
#include "tests/support/party.h"

#include "screens/social/public_chat/global_chat_class.h"
#include "server/core/account.h"
#include "tests/support/quick_game.h"
#include "tools/gallery/tours.h"

namespace quibbel::gallery {
namespace {

using test::Player;

// Needs at least four players in the circle, as it uses the indices 0 to 3.
void shootParty(Tour& tour, const std::vector<Player*>& circle) {
  Player& mia = *circle[0];
  Player& leo = *circle[1];
  test::openPartyScreen(mia);
  tour.shoot(mia, "no-party", 700);
  test::invite(mia, leo);
  tour.shoot(mia, "alone", 700);
  tour.shoot(leo, "invitation");
  leo.tap("Decline");
  // The first invitation was declined, so a second one is needed for Leo to join.
  test::invite(mia, leo);
  leo.tap("Accept");
  tour.shoot(leo, "rules-held-back", 2000);
  tour.shoot(leo, "rules", 2000);
  for (Player* player : {&mia, &leo}) test::agreeToRules(*player);
  // Each guest is invited, accepts and agrees to the rules before the next one is asked.
  for (Player* guest : {circle[2], circle[3]}) {
    test::invite(mia, *guest);
    guest->tap("Accept");
    test::agreeToRules(*guest);
  }
  test::sayInParty(leo, "Ready when you are!");
  test::sayInParty(mia, "One more round, and this time nobody draws a potato");
  mia.tap("notmutedparty");
  tour.shoot(mia, "four-members");
  mia.tap("Start Party Game");
  mia.tap("allowrandoms");
  tour.shoot(mia, "start-question");
  mia.tap("NO");
  mia.tap("playwithfriendsdown");
  tour.shoot(mia, "leave-question");
  mia.tap("YES");
}

void shootLobby(Tour& tour, const std::vector<Player*>& circle) {
  // shootPublicChat has opened the public chat for all four, so each of them closes it before Leo
  // turns to the party.
  for (Player* player : circle) player->tap("closegup");
  Player& leo = *circle[1];
  leo.tap("notmutedparty");
  leo.tap("Start Party Game");
  leo.tap("YES");
  tour.shoot(leo, "lobby", 1500);
}

void shootPublicChat(Tour& tour, const std::vector<Player*>& circle) {
  Player& guest = tour.world.addPlayer();
  test::openPartyScreen(guest);
  for (Player* player : circle) test::openPublicChat(*player);
  Player& mia = *circle[0];
  mia.tap("clicktochatup");
  tour.shoot(mia, "phrases");
  mia.tap("Hey all!");
  test::postPhrase(*circle[1], "Join my Party Game");
  test::postPhrase(*circle[2], "Invite me to a Party");
  circle[3]->tap("emojiup");
  tour.shoot(mia, "public-chat");
  tour.shoot(guest, "guest");
  test::openPublicChat(guest);
  tour.shoot(guest, "public-chat-guest");

  const auto post = [&](int msgId) {
    // The remainder picks one of the circle's indices 1 to 3 and so never Mia: message 4 comes
    // from circle[2], 5 from circle[3] and 6 from circle[1].
    globalChatClass::getInstance(mia.config())
        ->createMessage(publicDetails(circle[1 + msgId % 3]->account()).set("msgId", msgId));
  };
  for (int msgId = 4; msgId <= 8; ++msgId) post(msgId);
  const Point middle = mia.waitFor("globalchat_frame").contentBounds().centre();
  // The path covers 300 along y and then repeats its last point, so the finger rests before it
  // lifts. Message 9 is posted only after that, to meet a list that has been moved.
  mia.drag({middle + Point{0, 300}, middle + Point{0, 200}, middle, middle, middle});
  post(9);
  tour.shoot(mia, "public-chat-browsing");
}

}  // namespace

void tourParty(Tour& tour) {
  const auto circle = test::addCircle(tour.world, {"Mia", "Leo", "Maximiliane12", "小雨"});
  shootParty(tour, circle);
  shootPublicChat(tour, circle);
  shootLobby(tour, circle);

  Player& regular = tour.world.addPlayer(
      {.name = "Noor", .account = [](server::Account& account) { account.statistics.games = 40; }});
  test::openPartyScreen(regular);
  tour.shoot(regular, "with-banner");
}

}  // namespace quibbel::gallery
