// The between-rounds board, the game's menu and the report card.
#include "core/translations.h"
#include "data/profile_manager.h"
#include "engine/device/recording_device.h"
#include "net/routes.h"
#include "screens/game/game_class.h"
#include "screens/popups/popupui_class.h"
#include "screens/results/inter_score_board.h"
#include "screens/results/score_line.h"
#include "server/core/context.h"
#include "tests/support/journey.h"
#include "tests/support/match.h"
#include "tests/support/whole_game.h"
#include "ui/effects/word_guess_anim.h"

namespace quibbel::test {
namespace {

using testing::ElementsAre;

// Tests here open the board directly on a staged game, without playing a round first. stageGame
// has to run for the player before open or createInterScoreBoard, because the board is hung into
// the group of that player's current game.
class BetweenRounds : public Journey {
 protected:
  BetweenRounds() { world.language = "en"; }

  // Fills in the group itself, so whatever group the caller puts in params is overwritten. The
  // board returned is the one new_ hands out, which can be a board that is already standing.
  std::shared_ptr<inter_scoreBoard> open(Player& player, interScoreParams params) {
    params.group = Match::gameOf(player)->subMainGroup();
    auto board = inter_scoreBoard::new_(player.config(), std::move(params));
    board->create();
    return board;
  }

  // Sorts the names by where their texts stand on the screen, smallest y first, which lets a test
  // compare row order without knowing any coordinates.
  static std::vector<std::string> fromTheTop(Player& player, std::vector<std::string> names) {
    // The projection looks a name up again at every comparison, so the order is meaningful once
    // the rows have come to rest.
    std::ranges::sort(
        names, {}, [&](const std::string& name) { return player.waitFor(name).contentBounds().y; });
    return names;
  }
};

// Gains are the new score less the previous one: Mia 12 - 9 = 3, the guest 25 - 5 = 20, 小雨 12 - 1
// = 11. The small gain has been counted in full by the first check while the large one is still on
// its way.
TEST_F(BetweenRounds, CountsTheGainsAndThenMovesTheRows) {
  Player& mia = world.addPlayer({.name = "Mia"});
  const auto before = sampleScores(mia, {9, 8, 5, 1});
  stageGame(mia, before);
  auto after = sampleScores(mia, {12, 0, 25, 12});
  // Leo has left, and Mia is level with somebody who does not lead.
  open(mia, {.newScore = {after[2], after[3], after[0]}, .previousScore = before});
  // Three seconds in, the guest's row still reads 19 of its 25 points and keeps its "+20 pts",
  // while Mia's "+3 pts" has already gone. The further second lets the total jump to 25 and the
  // rows change places.
  world.advance(3000);
  EXPECT_TRUE(mia.sees("19 pts")) << "a large gain stops after fifteen ticks";
  EXPECT_TRUE(mia.sees("+20 pts"));
  EXPECT_FALSE(mia.sees("+3 pts"));
  EXPECT_EQ(mia.findAll("addrandomup").size(), 2U) << "for the two registered strangers";
  world.advance(1000);
  EXPECT_TRUE(mia.sees("25 pts"));
  // Mia and 小雨 both have 12, but the leader has 25, so Mia's row is not lifted above the other and
  // the order passed in newScore stands. Leo is missing from newScore and still keeps a row, at
  // the bottom.
  EXPECT_THAT(fromTheTop(mia, {"Mia", "Leo", "Guest482", "小雨"}),
              ElementsAre("Guest482", "小雨", "Mia", "Leo"));
}

// The one countdown pushed to the board serves two purposes, first the wait for the ad and then
// the wait for the round. The game count, the profile flag and the board count set below prepare a
// round that has an ad.
TEST_F(BetweenRounds, TheAdCountGivesWayToTheRoundsAndNeitherRunsBelowZero) {
  Player& mia =
      world.addPlayer({.name = "Mia", .language = "zh", .account = [](server::Account& account) {
                         account.statistics.games = 40;
                       }});
  const auto scores = sampleScores(mia, {3, 2, 1});
  // With one board already counted, the one opened here is the second, and for three players that
  // is the first board with an ad.
  stageGame(mia, scores).inter_Score_count = 1;
  mia.profile().setCanShowInterscoreAdds(true);
  const auto board = open(mia, {.newScore = scores, .previousScore = scores});
  for (const auto& [pushed, shown] :
       {std::pair(15, "3s"), {14, "2s"}, {13, "1s"}, {12, "0s"}, {11, "11s"}, {-1, "0s"}}) {
    // Above 11 the board shows the pushed value less 12, so 15 gives 3 and 12 gives 0. From 11
    // down it shows the value itself, and -1 is held at 0.
    board->setCountDownText(pushed);
    EXPECT_TRUE(mia.sees(shown)) << pushed;
    EXPECT_EQ(mia.sees("距广告开始还有"), pushed > 11);
  }
  world.advance(1000);
  EXPECT_TRUE(mia.sees("1名") && mia.sees("3名")) << "a place is its number and suffix";
}

// The gain is 2,000,000,000 - (-2,000,000,000) = 4,000,000,000, more than a 32-bit int can hold.
// The gain shown stops at 2147483647, while the final total is still the exact new score.
TEST_F(BetweenRounds, ScoresAtTheEndsOfTheRangeDoNotWrapRound) {
  Player& mia = world.addPlayer({.name = "Mia", .language = "en"});
  const auto before = sampleScores(mia, {-2'000'000'000});
  stageGame(mia, before);
  open(mia, {.newScore = sampleScores(mia, {2'000'000'000}), .previousScore = before});
  mia.waitFor("+2147483647 pts");
  mia.waitFor("2000000000 pts");
}

// Opening a board while another stands must not replace it, count it again or turn it into a final
// one. The own row is erased from the scores to show that the final board and the way out of it do
// not depend on finding it.
TEST_F(BetweenRounds, ALiveBoardStaysAndTheFinalOneEndsWithoutTheOwnRow) {
  Player& mia = world.addPlayer({.name = "Mia"});
  auto scores = sampleScores(mia, {3, 2, 1});
  scores.erase(scores.begin());
  const gameClass& game = stageGame(mia, scores);
  const auto first = open(mia, {.newScore = scores, .previousScore = scores});
  // open also calls create on the board it gets back, so create runs three times on the same
  // object here. The count of 1 below shows that the repeats are not taken for new boards.
  EXPECT_EQ(open(mia, {}), first);
  EXPECT_EQ(open(mia, {.showReward = true}), first);
  EXPECT_EQ(game.inter_Score_count, 1);
  EXPECT_FALSE(first->isFinal());
  // Without this the next open would return the standing board once more, and no final board would
  // appear.
  first->removeSelf();
  open(mia, {.newScore = scores, .previousScore = scores, .showReward = true});
  leaveResults(mia);
}

// Unlike a direct call to new_, the game's own createInterScoreBoard clears a standing board away
// when the final one is due. The pointer in between keeps the old board alive so that it can still
// be asked whether it is open.
TEST_F(BetweenRounds, TheEndOfTheGameTakesTheBoardLeftStanding) {
  Player& mia = world.addPlayer({.name = "Mia"});
  const auto scores = sampleScores(mia, {3, 2, 1});
  gameClass& game = stageGame(mia, scores);
  game.createInterScoreBoard({});
  const auto between = inter_scoreBoard::getInstance(mia.config());
  game.createInterScoreBoard({.showReward = true});
  EXPECT_FALSE(between->isOpen());
  EXPECT_TRUE(inter_scoreBoard::getInstance(mia.config())->isFinal());
  leaveResults(mia);
}

// The first reply carries both fields and is stored as {4, 2}. The second has a level without a
// number of games, and the stored pair must stay as it was instead of becoming a mix of old and
// new.
TEST_F(BetweenRounds, TheFinalBoardKeepsOnlyWholeChristmasProgress) {
  Player& mia = world.addPlayer({.name = "Mia"});
  mia.profile().setChristmasEvent(true);
  stageGame(mia, {});
  for (const Json& reply : {Json::object({{"christLevel", 4}, {"christNoOfGames", 2}}),
                            Json::object({{"christLevel", 9}})}) {
    world.server().script(std::string(routes::getChristmasDetails), reply);
    // The board is removed before the clock moves on, so storing the progress must not need the
    // board to stay open.
    open(mia, {.showReward = true})->removeSelf();
    world.advance(200);
    EXPECT_EQ(mia.profile().getChristmasDetails(), (EventProgress{4, 2}));
  }
}

// Mutes are kept in the profile and not in the board, which is why the menu opened after the board
// has gone shows the same state.
TEST_F(BetweenRounds, APartysMutesCarryOverToTheMenuAndNeedTheMicrophone) {
  Player& mia = world.addPlayer({.name = "Mia"});
  const auto scores = sampleScores(mia, {3, 2, 1});
  gameClass& game = stageGame(mia, scores, true);
  const auto board = open(mia, {.newScore = scores, .previousScore = scores});
  world.advance(500);
  // Row 0 is tapped twice and ends as it began, row 1 once, so a single uid stays muted. A tap
  // that could only mute would leave two.
  for (const int row : {0, 1, 0}) mia.tap("playerframelobby", row);
  EXPECT_THAT(mia.profile().getMutedUids(), ElementsAre("P901"));
  board->removeSelf();

  game.openMenu();
  // The three rows differ: one has the microphone icon, one is muted and one is not, matching the
  // single uid in the list.
  for (const char* icon : {"notmutedmic", "muted", "notmuted"}) EXPECT_TRUE(mia.sees(icon)) << icon;
  mia.tap("close1up");
  // With the microphone refused, a tap on a row must not change the stored mutes. Two rows now
  // show the muted icon although the list still holds one uid, so the icons alone do not tell who
  // has been muted.
  mia.device().microphoneAllowed = false;
  game.openMenu();
  mia.tap("playerframelobby", 1);
  EXPECT_EQ(mia.findAll("muted").size(), 2U);
  EXPECT_THAT(mia.profile().getMutedUids(), ElementsAre("P901"));
}

// Both messages come from the same sender at the same moment and must not overlap. The second is
// addressed to the sender, so the name in the bubble tells which of the two is showing.
TEST_F(BetweenRounds, ASendersBubblesComeOneAfterTheOther) {
  Player& mia = world.addPlayer({.name = "Mia"});
  const auto scores = sampleScores(mia, {3, 2});
  stageGame(mia, scores);
  mia.allowText("Greetings Good Day Howdy Nice to meet you Lets have fun How are");
  const auto board = open(mia, {.newScore = scores, .previousScore = scores});
  board->appreciationPopUP({.uidS = "P901", .uidR = mia.uid(), .expVal = 2});
  board->appreciationPopUP({.uidS = "P901", .uidR = "P901", .expVal = 2});
  // At 2.9 seconds the first bubble still stands and the second is held back. At 3.8 seconds they
  // have changed over.
  world.advance(2900);
  EXPECT_TRUE(mia.sees("Mia!"));
  EXPECT_FALSE(mia.sees("Leo!"));
  world.advance(900);
  EXPECT_FALSE(mia.sees("Mia!"));
  EXPECT_TRUE(mia.sees("Leo!"));
}

/// Mia guesses in a game with the registered Leo, who draws, and a guest.
class GameMenu : public Journey {
 protected:
  /// A message box such as a failed request's, opened over the leave question and closed again.
  void messageOverTheQuestion() {
    const auto box = popupuiClass::new_(mia.config());
    // The callback captures a plain pointer because a shared one would make the box own itself
    // through its own callback and never be freed. The local shared pointer keeps the box alive
    // until the tap has been handled.
    box->okpopup({.text = "Something went wrong. Please try again.",
                  .okFun = [box = box.get()] { box->destroy(); }});
    mia.tap("okayup");
    world.advance(200);
    ASSERT_TRUE(mia.sees("YES"));
  }

  /// The guest guesses the word, and YES is tapped while the word shows, before the turn ends.
  void answerYesDuringTheReveal(Point yes) {
    // A right guess starts the reveal, and 1.5 seconds later the word animation exists but the
    // turn has not ended. The tap goes to a point measured earlier, so it lands where YES stood
    // whether or not something has been drawn over it.
    Match::guess(guest, match.wordFor(guest));
    world.advance(1500);
    ASSERT_TRUE(mia.config().ui.instance<wordGuessAnim>());
    mia.tapAt(yes);
    mia.waitFor("playup");
    EXPECT_FALSE(mia.isSeated());
  }

  // Runs inside the initialiser of the first player, so practice players are switched off before
  // anybody joins the world.
  static World& withPeopleOnly(World& world) {
    world.serverOptions.practicePlayers = false;
    return world;
  }

  // The members are complete by the time this body runs, so the match already has its three
  // people. Every test below therefore begins with the turn running and Mia's menu open.
  GameMenu() {
    match.startTurn();
    mia.tap("menuup");
  }

  // Reads the server's database directly, so a test sees what was really stored and not what the
  // client believes it sent.
  std::vector<std::string> reportTexts() {
    std::vector<std::string> texts;
    for (const Json& row : world.server().context().database.rows("SELECT text FROM reports")) {
      texts.push_back(row["text"].asString());
    }
    return texts;
  }

  // Declaration order matters here: the match takes the addresses of the three players, so they
  // have to be initialised before it.
  Player& mia = withPeopleOnly(world).addPlayer({.name = "Mia"});
  Player& leo = world.addPlayer({.name = "Leo"});
  Player& guest = world.addPlayer();
  Match match{world, {&leo, &mia, &guest}};
};

// The guest is offered neither button. Mia can befriend one of the other two, the registered Leo,
// but can block both.
TEST_F(GameMenu, OffersFriendshipAndBlockingOnlyBetweenTheRightPlayers) {
  guest.tap("menuup");
  EXPECT_FALSE(guest.sees("addrandomup") || guest.sees("blockup"));
  EXPECT_EQ(mia.findAll("addrandomup").size(), 1U);
  EXPECT_EQ(mia.findAll("blockup").size(), 2U);

  mia.tap("addrandomup");
  mia.waitFor("tick");
  world.advance(500);
  EXPECT_THAT(leo.account().pending, ElementsAre(mia.uid()));

  // The first request gets no answer and ends in a message. Once that is dismissed the button must
  // still work, so the second tap goes through and Leo appears among the blocked.
  world.server().drop(std::string(routes::blockFriend));
  mia.tap("blockup");
  mia.tap("Okay");
  world.server().restore(std::string(routes::blockFriend));
  mia.tap("blockup");
  mia.waitFor("blocksent");
  EXPECT_NE(findFriend(mia.profile().getfriends().blocked, leo.uid()), nullptr);

  mia.tap("close1up");
  // Ending the turn after all this shows that the menu has left the game able to go on.
  Match::guess(mia, match.wordFor(mia));
  mia.waitFor("Guesser");
}

// The submit button stays grey until both a reason and a player are chosen. Here the reason comes
// first, so the tap on the player is what enables it.
TEST_F(GameMenu, AReportNeedsAPlayerAndAReasonAndCanBeSentAgainAfterAFailure) {
  mia.tap("reportplayerup");
  EXPECT_EQ(mia.findAll("reportplayerempty").size(), 3U);
  mia.tap("abusivedrawingup");
  EXPECT_TRUE(mia.sees("grey submitup"));
  mia.tap("unselectedframe");
  EXPECT_FALSE(mia.sees("grey submitup"));

  world.server().script(std::string(routes::userReport), Json::object({{"error", "busy"}}));
  // The position is kept because the button is pressed again later while the keyboard is up.
  const Point submit = mia.waitFor("submitup").contentBounds().centre();
  mia.tapAt(submit);
  mia.tap("Okay");
  // A refused report must not mark the player as reported, or the second attempt could not be
  // made.
  EXPECT_TRUE(Match::gameOf(mia)->reportedPlayers.empty());

  world.server().restore(std::string(routes::userReport));
  mia.tap("Type any additional details here");
  mia.type("rude");
  // One touch puts the keyboard away and presses the button.
  mia.tapAt(submit);
  mia.tap("menuup");
  // The database holds a single row, so the refused attempt left nothing behind. The chosen reason
  // reads true, the other one false, and the typed text follows.
  EXPECT_THAT(reportTexts(),
              ElementsAre("reporting about draw  true  reporting about chat  false  HisMsg:rude"));
  mia.tap("reportplayerup");
  // A player who has been reported has a different frame, and tapping it selects nobody. The
  // submit button therefore stays grey even with a reason chosen.
  mia.tap("reportedframe");
  mia.tap("abusivedrawingup");
  EXPECT_TRUE(mia.sees("grey submitup"));
}

// The client goes back to the menu without the server's consent, and without showing a message
// that would have to be dismissed first.
TEST_F(GameMenu, LeavingHoldsWhenTheServerNeverAnswers) {
  world.server().drop(std::string(routes::forceQuitGame));
  mia.tap("leaveup");
  mia.tap("YES");
  mia.waitFor("playup");
  EXPECT_FALSE(mia.sees("Okay"));
}

TEST_F(GameMenu, AYesJustAsTheWordIsRevealedStillLeaves) {
  mia.tap("leaveup");
  answerYesDuringTheReveal(mia.waitFor("YES").visibleBounds().centre());
}

TEST_F(GameMenu, TheLeaveQuestionStaysAnswerableAfterAMessageOverItHasGone) {
  mia.tap("leaveup");
  const Point yes = mia.waitFor("YES").visibleBounds().centre();
  messageOverTheQuestion();
  answerYesDuringTheReveal(yes);
}

// The counterpart to the two tests before it: the leave question can be answered through the
// reveal, but an ordinary message is hidden by it.
TEST_F(GameMenu, TheRevealedWordCoversAPopUpOtherThanTheLeaveQuestion) {
  const auto box = popupuiClass::new_(mia.config());
  box->okpopup({.text = "Something went wrong. Please try again."});
  ASSERT_TRUE(mia.sees("okayup"));
  Match::guess(guest, match.wordFor(guest));
  world.advance(1500);
  ASSERT_TRUE(mia.config().ui.instance<wordGuessAnim>());
  EXPECT_FALSE(mia.sees("okayup"));
}

// The message has been opened and closed over the question first, so the end of the turn has to
// find the question even after something else has been on top of it.
TEST_F(GameMenu, TheTurnsEndTakesTheLeaveQuestionAlsoFromBeneathAMessage) {
  mia.tap("leaveup");
  messageOverTheQuestion();
  Match::guess(guest, match.wordFor(guest));
  mia.waitFor("Guesser");
  EXPECT_FALSE(mia.sees("YES"));
}

TEST_F(GameMenu, LeavingHoldsWhenTheRoundEndsUnderTheQuestion) {
  mia.tap("leaveup");
  // Answering NO first shows that the question can be put a second time.
  mia.tap("NO");
  world.server().context().routes.intercept(std::string(routes::forceQuitGame),
                                            [this](const auto&, const auto& handle) {
                                              // The board is opened on the client while its
                                              // request to leave is being handled, so the round
                                              // ends between the question and the answer. Calling
                                              // handle afterwards lets the server process the
                                              // request as usual.
                                              Match::gameOf(mia)->createInterScoreBoard();
                                              return handle();
                                            });
  mia.tap("leaveup");
  mia.tap("YES");
  mia.waitFor("playup");
  EXPECT_FALSE(mia.isSeated());
}

}  // namespace
}  // namespace quibbel::test
