/*
 * Cuts players off in the middle of a match of three and checks what they find when they return:
 * the picture, the word line, their means and the right screen. A test begins a turn, switches a
 * network off, lets the others play on and reconnects. The drawing passes from Ann to Bob to Cat,
 * which is how the tests know who chooses the next word.
 */
#include "data/profile_manager.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/bitmap.h"
#include "net/networker.h"
#include "net/routes.h"
#include "screens/game/canvas/draw_class.h"
#include "screens/game/hints.h"
#include "screens/game/round.h"
#include "screens/game/spelling.h"
#include "screens/results/inter_score_board.h"
#include "tests/screens/game/table.h"

namespace quibbel::test {
namespace {

class ResumeJourney : public ThreePlayers {
 protected:
  static std::string pictureOf(const Player& player) {
    return Match::gameOf(player)->canvas().picture()->encodePng();
  }

  /// Cat never drops, so hers is the true picture.
  void expectOnePicture(const std::string& after) {
    // Gives the messages on their way time to arrive before the canvases are compared.
    world.advance(200);
    const std::string picture = pictureOf(*cat);
    // Comparing inside EXPECT_TRUE keeps a failure from printing the bytes of two pictures.
    EXPECT_TRUE(pictureOf(*ann) == picture) << "Ann's canvas differs after " << after;
    EXPECT_TRUE(pictureOf(*bob) == picture) << "Bob's canvas differs after " << after;
    // Three canvases that all missed the change would agree as well, so the picture also has to
    // differ from that of the last call.
    EXPECT_TRUE(std::exchange(last_, picture) != picture) << "nothing changed after " << after;
  }

  // Passes one touch to Ann's device, at a point measured from the centre of the canvas, and lets
  // a frame go by so that each touch is handled by itself.
  void touch(void (Input::*phase)(Point), Point fromCentre) {
    const Point at = Match::gameOf(*ann)->canvas().area().centre() + fromCentre;
    (ann->engine().input().*phase)(at);
    world.advance(kFrameTime);
  }

  void reconnect(Player& player) {
    player.network().setOnline(true);
    player.waitUntil("the connection",
                     [&] { return player.config().class_.NETWORKER->isConnected(); });
    // Being connected is not enough: what was missed still has to arrive and be drawn.
    world.advance(300);
  }

 private:
  std::string last_;
};

TEST_F(ResumeJourney, PlayersWhoWereCutOffInMidStrokeCatchUp) {
  beginTurn("zh");
  ann->tap("brushup");
  ann->tap("colour02");
  for (const auto& cutOff : {std::vector{bob}, {ann}, {ann, bob}}) {
    // Keeps the three strokes apart: y is -170 for Bob, 130 for Ann and 260 for both.
    const double y = 130.0 * std::ssize(cutOff) - (cutOff.front() == ann ? 0 : 300);
    touch(&Input::touchDown, {-400, y});
    touch(&Input::touchMove, {-300, y + 40});
    for (Player* player : cutOff) player->network().setOnline(false);
    // This point is drawn while the connection is down, so it can reach the others only by being
    // caught up.
    touch(&Input::touchMove, {-200, y - 40});
    for (Player* player : cutOff) player->network().setOnline(true);
    // The finger keeps moving, frame by frame, all through the reconnection.
    for (int step = 0; step < 90; ++step) {
      // Moves from -200 to 334 in a zigzag, so that a missing piece would show in the picture.
      touch(&Input::touchMove, {-200.0 + 6 * step, y + (step % 2 == 0 ? 15 : -15)});
    }
    touch(&Input::touchUp, {400, y});
    expectOnePicture("the reconnection");
  }
  // The stroke was broken by the outage but has to go as a whole, on all three canvases.
  ann->tap("undoup");
  expectOnePicture("an undo of the broken stroke");
  Match::guess(*bob, match->wordFor(*bob));
  ann->waitFor("Your drawing was guessed");
}

TEST_F(ResumeJourney, AGuesserWhoReturnsInTheNextTurnKeepsNothingOfTheLast) {
  beginTurn("en");
  Match::draw(*ann, {{0, 0}, {100, 100}, {200, 100}});
  // Ann leaves as the drawer and returns as a guesser in Bob's turn, so her own strokes have to
  // give way to his.
  ann->network().setOnline(false);
  Match::guess(*cat, match->word());
  bob->tap("frewordup");
  bob->waitFor("undoup");
  Match::draw(*bob, {{-200, 0}, {-100, 100}, {0, 0}});
  reconnect(*ann);
  expectOnePicture("the drawer's return as a guesser");
  EXPECT_TRUE(ann->sees("Bob is drawing"));

  // This time she is a guesser before and after, and Bob's drawing has to give way to Cat's.
  ann->network().setOnline(false);
  Match::guess(*cat, match->word());
  cat->tap("frewordup");
  cat->waitFor("undoup");
  Match::draw(*cat, {{200, 0}, {100, -100}, {0, 0}});
  reconnect(*ann);
  expectOnePicture("the guesser's return");
}

TEST_F(ResumeJourney, HintsAndTheUsedExtensionSurviveAReconnection) {
  beginTurn("en");
  Match::draw(*ann, {{0, 0}, {100, 100}});
  bob->tap("hintup");
  bob->tap("extendtimeup");
  world.advance(1200);
  // Finds the label that still has open places and drops its blanks, so that only letters and
  // places are compared.
  const auto wordLine = [&] {
    const std::vector<std::string> labels = bob->labels();
    const auto line = std::ranges::find_if(
        labels, [](const auto& text) { return text.find("_ ") != std::string::npos; });
    return line == labels.end() ? "" : game::withoutBlanks(*line);
  };
  const std::string before = wordLine();
  // A revealed letter has to be there first, as a line without one would look the same even if the
  // hint were lost.
  ASSERT_THAT(before, testing::ContainsRegex("[A-Z]"));
  bob->network().setOnline(false);
  world.advance(500);
  reconnect(*bob);
  EXPECT_EQ(wordLine(), before);
  EXPECT_TRUE(bob->sees("grey extendtimeup"));
  expectOnePicture("an extension and a reconnection");
}

TEST_F(ResumeJourney, TheHintCountFollowsTheNumberOfTheLastHintRevealed) {
  beginTurn("en");
  gameClass& game = *Match::gameOf(*bob);
  // Hands the game a made-up state of the server, with the hints keyed by their number, and reads
  // the count that the next request would send.
  const auto resumeWith = [&](const Json& hintPos) {
    game.reconnection(Json::object(
        {{"currentGW", match->word()}, {"currentDrawer", ann->uid()}, {"hintPos", hintPos}}));
    return game.round()->hints().nextRequest()["hintCount"].asInt();
  };
  const Json first = Json::object({{"positionOfGw", 0}, {"character", "x"}});
  EXPECT_EQ(resumeWith(Json::object()), 0);
  EXPECT_EQ(resumeWith(Json::object({{"1", first}})), 1);
  // The highest number counts and not how many there are: hint 2 alone gives 2.
  EXPECT_EQ(resumeWith(Json::object({{"2", first}})), 2);
  EXPECT_EQ(resumeWith(Json::object({{"1", first}, {"2", first}})), 2);
}

TEST_F(ResumeJourney, AnExtensionThatWasLostWithTheConnectionCostsNothing) {
  beginTurn("en");
  Match::draw(*ann, {{0, 0}, {100, 100}});
  // An extension may be paid from either store, so only the sum shows what it cost.
  const auto means = [&] {
    return bob->profile().getPowerUps() + bob->profile().getRewards()["extendTimeCount"].asInt();
  };
  const int before = means();
  // The request never takes effect on the server, though the player has already paid for it on the
  // device.
  world.server().drop(std::string(routes::draw));
  bob->tap("extendtimeup");
  bob->network().setOnline(false);
  world.advance(500);
  ASSERT_EQ(means(), before - 1);
  reconnect(*bob);
  // The state that comes with the reconnection knows of no extension, so the price is given back.
  EXPECT_EQ(means(), before);
}

TEST_F(ResumeJourney, ADrawerWhoReturnsBetweenRoundsStillChooses) {
  beginTurn("en");
  bob->network().setOnline(false);
  Match::guess(*cat, match->word());
  // Waits until the board is up for Cat, so that Bob returns between the turns and not during one.
  cat->waitUntil("the board",
                 [&] { return inter_scoreBoard::getInstance(cat->config()) != nullptr; });
  reconnect(*bob);
  bob->tap("paidwordup");
  bob->waitFor("undoup");
  // The paid choice has to reach his account as well.
  EXPECT_EQ(bob->account().statistics.swaps, 1);
}

TEST_F(ResumeJourney, APlayerWhoReturnsAfterTheLastTurnGetsTheFinalBoard) {
  beginTurn("en");
  Match::guess(*cat, match->word());
  match->startTurn();
  Match::guess(*cat, match->word());
  cat->waitFor("frewordup");
  // Ann goes before Cat's turn, the last one, begins and so misses both that turn and the end.
  ann->network().setOnline(false);
  cat->tap("frewordup");
  bob->waitFor("TYPE HERE");
  Match::guess(*bob, match->word());
  // Bob's rewards are filled in when the match is over, so Ann cannot return too early.
  bob->waitUntil("the end", [&] { return !Match::gameOf(*bob)->myRewards().uid.empty(); });
  reconnect(*ann);
  const auto board = inter_scoreBoard::getInstance(ann->config());
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(board->isFinal());
  // The board alone is not enough: her own rewards have to arrive with it.
  EXPECT_GT(Match::gameOf(*ann)->myRewards().rank, 0);
}

}  // namespace
}  // namespace quibbel::test
